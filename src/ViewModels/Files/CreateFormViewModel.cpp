#include "ViewModels/Files/CreateFormViewModel.h"

#include "App/Folders.h"
#include "Client/ApiNotAuthorizedException.h"
#include "Logging/Logger.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/Stamps.h"

#include <QScopeGuard>

namespace Vontarel::ViewModels {

using Messaging::CompoundCreateMessage;
using Messaging::DialogClosedMessage;
using Messaging::EntityAddedMessage;
using Messaging::MessageIds::CompoundCreateEnd;
using Messaging::MessageIds::CompoundCreateStart;
using Messaging::MessageIds::DialogClosed;
using Resx::AppResources;

CreateFormViewModel::CreateFormViewModel(ScreenContext screen, AttachmentOwner owner, QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _screen(screen)
    , _owner(owner)
    , _attachments(screen, App::Folders::Data(), owner, this)
{
}

CreateFormViewModel::~CreateFormViewModel()
{
    if (!_saving && !_made)
        _attachments.DiscardAll();
}

void CreateFormViewModel::save()
{
    SafeFireAndForget([](QPointer<CreateFormViewModel> self) -> Async<> {
        if (self)
            co_await self->SaveAsync();
    }(this));
}

void CreateFormViewModel::cancel()
{
    Cancel();
}

Async<> CreateFormViewModel::SaveAsync()
{
    if (_saving || _closed)
        co_return;
    const QPointer self(this);
    SetSaving(true);
    // The flag falls whatever the form's own checks throw, so that the user can try again.
    const auto saved = qScopeGuard([self] {
        if (self)
            self->SetSaving(false);
    });
    const bool done = co_await SaveFormAsync();
    if (self && done) {
        self->_made = true;
        self->CloseWhenPromptIsGone();
    }
}

void CreateFormViewModel::Cancel()
{
    if (_saving || _closed)
        return;
    _attachments.DiscardAll();
    Logger::Info(CancelLog());
    Close();
}

void CreateFormViewModel::SetSaving(bool saving)
{
    if (_saving == saving)
        return;
    _saving = saving;
    _attachments.SetLocked(saving);
    emit savingChanged();
}

void CreateFormViewModel::CloseWhenPromptIsGone()
{
    if (!_screen.Project.IsOfflineShowing()) {
        Close();
        return;
    }
    // The store's prompt covers the form: it goes when the prompt has been answered, and only then.
    _screen.Hub.Subscribe<DialogClosedMessage>(this, DialogClosed, [this] {
        if (_screen.Project.IsOfflineShowing())
            return;
        _screen.Hub.Unsubscribe(this, DialogClosed);
        Close();
    });
}

void CreateFormViewModel::Close()
{
    if (std::exchange(_closed, true))
        return;
    emit closeRequested();
}

namespace {

/// What the upload of the attachments came to.
struct Uploaded
{
    QList<std::shared_ptr<Models::File>> Files;
    QStringList Failed;
    bool NotAuthorized = false;
    std::optional<StorageFault> Storage;
};

Async<Uploaded> UploadAllAsync(Client::IVontarelClient* client, QPointer<AttachmentDrafts> drafts, QList<FileRow> rows,
                               Attachments::UploadTarget target)
{
    Attachments::Uploader uploader(*client, App::Folders::Data());
    Uploaded uploaded;
    for (const FileRow& row : rows) {
        Attachments::UploadResult result;
        try {
            result = co_await uploader.UploadAsync(target, row->Name(), row->Path(), row->IsImage());
        } catch (const std::exception& error) {
            Logger::Error(error, "Error uploading {0}", row->Name());
        }
        uploaded.NotAuthorized = uploaded.NotAuthorized || result.NotAuthorized;
        if (result.Storage)
            uploaded.Storage = result.Storage;
        if (!result.FailedThumbnail.isEmpty())
            uploaded.Failed.append(result.FailedThumbnail + " (thumbnail)");
        if (!result.File) {
            uploaded.Failed.append(row->Name());
            continue;
        }
        uploaded.Files.append(result.File);
        // Held by the server or the store, the row is no longer the form's to delete.
        if (drafts) {
            row->SetFile(result.File);
            drafts->Items()->Refresh(result.File);
        }
    }
    co_return uploaded;
}

} // namespace

template <typename Record>
Async<bool> CreateFormViewModel::CreateAsync(CreateSteps<Record> steps)
{
    // Everything the save needs after its first wait is held here: the form may be gone by then.
    const ScreenContext screen = _screen;
    // The record, the parent's stamp and the attachments are one save: the end of a session waits for all of it.
    const Client::WriteOrder::Running running = screen.Client.Writes().Begin();
    const QPointer<AttachmentDrafts> drafts(&_attachments);
    const QList<FileRow> rows = _attachments.Rows();
    std::unique_ptr<IBusy> busy = screen.Dialogs.ShowBusy(
        AppResources::TitlePleaseWait(), Format(AppResources::LabelCreatingEntity(), steps.EntityWord));

    std::shared_ptr<Record> created;
    bool notAuthorized = false;
    // The connection is blamed only when it failed: a device whose storage refused the record says so.
    QString failure = steps.CreateError;
    try {
        created = co_await steps.Create(steps.Item);
    } catch (const Client::ApiNotAuthorizedException& refused) {
        notAuthorized = true;
        if (!refused.StoredNothing())
            created = refused.template StoredRecord<Record>();
    } catch (const StorageError& error) {
        Logger::Error(error, steps.CreateFailureLog);
        failure = Resx::StorageFaultText(error.Fault());
    } catch (const std::exception& error) {
        Logger::Error(error, steps.CreateFailureLog);
    }
    // A record that received its id exists, whatever failed after the server took it.
    if (!created && steps.Item->Id > 0)
        created = steps.Item;
    if (!created) {
        busy.reset();
        if (notAuthorized)
            co_await screen.Prompt.NotAuthorizedAsync();
        else
            co_await screen.Dialogs.ShowMessageAsync(failure, AppResources::TitleError());
        co_return false;
    }
    steps.Item->Id = created->Id;

    if (steps.StampParent)
        notAuthorized = Refused(co_await steps.StampParent()) || notAuthorized;

    Uploaded uploaded;
    {
        screen.Hub.Send<CompoundCreateMessage>(CompoundCreateStart);
        Messaging::MessageHub* hub = &screen.Hub;
        const auto end = qScopeGuard([hub] { hub->Send<CompoundCreateMessage>(CompoundCreateEnd); });
        uploaded = co_await UploadAllAsync(&screen.Client, drafts, rows, steps.AttachTo(*steps.Item));
    }
    (*steps.Item).*steps.Files = uploaded.Files;
    busy.reset();

    screen.Hub.Send<EntityAddedMessage, std::shared_ptr<Record>>(steps.Added, steps.Item);
    if (!uploaded.Failed.isEmpty()) {
        const QString failed = "\n" + uploaded.Failed.join("\n");
        co_await screen.Dialogs.ShowMessageAsync(uploaded.Storage
                                                     ? Resx::StorageFaultText(*uploaded.Storage) + "\n" + failed
                                                     : Format(steps.UploadFailure, failed),
                                                 AppResources::TitleUploadError(), {}, AppResources::ButtonClose());
    }
    if (notAuthorized || uploaded.NotAuthorized)
        co_await screen.Prompt.NotAuthorizedAsync();
    co_return true;
}

template Async<bool> CreateFormViewModel::CreateAsync(CreateSteps<Models::Note> steps);
template Async<bool> CreateFormViewModel::CreateAsync(CreateSteps<Models::Issue> steps);
template Async<bool> CreateFormViewModel::CreateAsync(CreateSteps<Models::Task> steps);

} // namespace Vontarel::ViewModels
