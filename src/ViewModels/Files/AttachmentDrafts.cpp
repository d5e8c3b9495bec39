#include "ViewModels/Files/AttachmentDrafts.h"

#include "Logging/Logger.h"

namespace Vontarel::ViewModels {

AttachmentDrafts::AttachmentDrafts(ScreenContext screen, QString folder, AttachmentOwner owner, QObject* parent)
    : QObject(parent)
    , _screen(screen)
    , _folder(std::move(folder))
    , _owner(owner)
{
}

Async<> AttachmentDrafts::TakePictureAsync()
{
    if (_locked)
        co_return;
    const QPointer self(this);
    const ScreenContext screen = _screen;
    List(self, screen, co_await StagePhotoAsync(screen, _folder, _owner));
}

Async<> AttachmentDrafts::SelectFileAsync()
{
    if (_locked)
        co_return;
    const QPointer self(this);
    const ScreenContext screen = _screen;
    List(self, screen, co_await StagePickedAsync(screen, _folder, &_items, _owner));
}

void AttachmentDrafts::List(const QPointer<AttachmentDrafts>& self, ScreenContext screen,
                            const std::optional<Attachments::LocalCopy>& copy)
{
    if (!copy)
        return;
    // A copy that no list holds would lie in the folder for ever.
    if (!self || self->_locked) {
        DropNotAdded(screen, *copy);
        return;
    }
    self->_items.Append(std::make_shared<FileListItemViewModel>(copy->Name, copy->Path));
}

Async<> AttachmentDrafts::ViewAsync(FileRow row)
{
    if (!row)
        co_return;
    Logger::Info("Viewed file {0} on {1} {2}.", row->Name(), KindName(_owner.Kind), _owner.Id);
    co_await _screen.Dialogs.ShowPictureAsync(row->Path());
}

void AttachmentDrafts::Remove(const FileRow& listed)
{
    // The caller may hand over the list's own element, which the removal destroys.
    const FileRow row = listed;
    if (_locked || !row || !row->IsNew() || !_items.Remove(row))
        return;
    Logger::Info("Deleted file {0} from {1} {2}.", row->Name(), KindName(_owner.Kind), _owner.Id);
    RemoveLogged(row->Path(), "Error deleting file on file removed.");
}

void AttachmentDrafts::DiscardAll()
{
    for (const FileRow& row : _items.Rows())
        if (row->IsNew())
            RemoveLogged(row->Path(), "Error deleting file on cancel.");
}

void AttachmentDrafts::takePicture()
{
    SafeFireAndForget(TakePictureAsync());
}

void AttachmentDrafts::selectFile()
{
    SafeFireAndForget(SelectFileAsync());
}

void AttachmentDrafts::view(int row)
{
    SafeFireAndForget(ViewAsync(_items.At(row)));
}

void AttachmentDrafts::remove(int row)
{
    Remove(_items.At(row));
}

} // namespace Vontarel::ViewModels
