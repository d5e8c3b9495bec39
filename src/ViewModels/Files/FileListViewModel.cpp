/*
 * Fills the rows from one parent record, then keeps them in step with the signals of the project's
 * records. Adding runs as a chain: a staged local copy is uploaded, listed, announced on the hub,
 * and then its parent is stamped. The coroutines outlive a closed page, so they take copies of the
 * members they need before waiting, and the adding ones check a QPointer before they touch the
 * object again. Viewing and removing both rest on IsInside, which tells the app's own copies in
 * the data folder from other paths.
 */
#include "ViewModels/Files/FileListViewModel.h"

#include "App/Folders.h"
#include "Attachments/Uploader.h"
#include "Client/ApiNotAuthorizedException.h"
#include "Client/FilesClient.h"
#include "Client/IssuesClient.h"
#include "Client/TasksClient.h"
#include "Logging/Logger.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Shared/Stamps.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Resx::AppResources;
using namespace Messaging;

namespace {

// The last stop for failures of the coroutines that Run starts, since nobody awaits those.
void LogFailure(const std::exception& failure)
{
    Logger::Error(failure, "Error on a file list.");
}

/// Stamps and saves the parent that an attachment changes, and announces it. The file exists by then, whatever
/// becomes of the stamp. Holds everything by value: the page may have closed.
Async<> StampParentAsync(ScreenContext screen, FileParent parent, std::shared_ptr<ProjectRecords> records, int parentId)
{
    const QString failureLog
        = Format("Error updating the parent of a file on {0} {1}.", KindName(parent.Kind), parentId);
    SaveVerdict verdict = SaveVerdict::Kept;
    switch (parent.Kind) {
    case ParentEntityType::Issue:
        // The update is announced whatever the verdict is; a refusal only leads to the prompt
        // after the switch.
        verdict = co_await StampIssueAsync(&screen.Client, screen.SignIn, parent.Issue, failureLog);
        screen.Hub.Send<EntityUpdatedMessage, std::shared_ptr<Models::Issue>>(MessageIds::IssueUpdated, parent.Issue);
        break;
    case ParentEntityType::Task:
        verdict = co_await StampTaskAsync(&screen.Client, screen.SignIn, parent.Task, failureLog);
        screen.Hub.Send<EntityUpdatedMessage, std::shared_ptr<Models::Task>>(MessageIds::TaskUpdated, parent.Task);
        break;
    case ParentEntityType::Note: {
        const int issueId = parent.Note->IssueId;
        // A note without an issue has nothing to stamp. The verdict stays Kept, so no prompt
        // follows.
        if (issueId == 0)
            break;
        // The project's own record when the project holds it, so that every screen sees the stamp.
        auto issue = records ? records->FindIssue(issueId) : nullptr;
        // Without a record at hand the issue is fetched. If that fails, the error is logged and
        // the stamp skipped, while the file itself stays added.
        if (!issue) {
            try {
                issue = co_await screen.Client.Issues().GetByIdAsync(issueId);
            } catch (const std::exception& failure) {
                Logger::Error(failure, failureLog);
            }
        }
        if (!issue)
            break;
        verdict = co_await StampIssueAsync(&screen.Client, screen.SignIn, issue, failureLog);
        screen.Hub.Send<EntityUpdatedMessage, std::shared_ptr<Models::Issue>>(MessageIds::IssueUpdated, issue);
        break;
    }
    default:
        break;
    }
    // The user is told once.
    if (Refused(verdict))
        co_await screen.Prompt.NotAuthorizedAsync();
}

} // namespace

FileListViewModel::FileListViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records, FileParent of,
                                     QObject* parent)
    : QObject(parent)
    , _screen(screen)
    , _records(std::move(records))
    , _parent(std::move(of))
    , _folder(App::Folders::Data())
{
    // The records are checked here, before the second switch dereferences them. A kind without a
    // file list passes this switch and is refused by the default branch of the next one.
    switch (_parent.Kind) {
    case ParentEntityType::Issue:
        if (!_parent.Issue)
            throw ArgumentError("issue", "Issue may not be null if type is issue.");
        break;
    case ParentEntityType::Project:
        // The project is taken from the shared records, as FileParent has no field for it.
        if (!_records || !_records->Project())
            throw ArgumentError("project", "Project may not be null if type is project.");
        break;
    case ParentEntityType::Task:
        if (!_parent.Task)
            throw ArgumentError("task", "Task may not be null if type is task.");
        break;
    case ParentEntityType::Note:
        if (!_parent.Note)
            throw ArgumentError("note", "Note may not be null if type is note.");
        break;
    default:
        break;
    }

    // Points into the parent's own record and is used only within this constructor; later changes
    // arrive through Follow.
    const Models::ChildList<Models::File>* files = nullptr;
    switch (_parent.Kind) {
    case ParentEntityType::Issue:
        _title = Format(AppResources::TitleFileListPage(), AppResources::EntityIssue());
        _parentId = _parent.Issue->Id;
        files = &_parent.Issue->Files;
        break;
    case ParentEntityType::Project:
        _title = Format(AppResources::TitleFileListPage(), AppResources::EntityProject());
        _parentId = _records->Project()->Id;
        files = &_records->Project()->Files;
        break;
    case ParentEntityType::Task:
        _title = Format(AppResources::TitleFileListPage(), AppResources::EntityTask());
        _parentId = _parent.Task->Id;
        files = &_parent.Task->Files;
        break;
    case ParentEntityType::Note:
        _title = Format(AppResources::TitleFileListPage(), AppResources::EntityNote());
        _parentId = _parent.Note->Id;
        files = &_parent.Note->Files;
        break;
    default:
        throw Error("Unsupported ParentEntityType passed to FileListViewModel constructor.");
    }
    // The parent may have no list at all, which leaves the rows empty. Null entries,
    // low-resolution versions and files that already have a row are passed over.
    if (*files)
        for (const auto& file : **files)
            if (file && !file->IsLowResVersion && !_items.FindByFile(*file))
                _items.Append(std::make_shared<FileListItemViewModel>(file));

    // Both rights properties depend on who is signed in, so a new sign-in makes the page read them
    // again.
    connect(&_screen.Prompt, &SignInPrompt::signedIn, this, &FileListViewModel::rightsChanged);
    Follow();
}

FileListViewModel::~FileListViewModel() = default;

bool FileListViewModel::CanAddFile() const
{
    const auto user = _screen.SignIn.GetUserInfo();
    const QString role = user ? user->Role : QString();
    const QString userId = user ? user->Id : QString();
    switch (_parent.Kind) {
    case ParentEntityType::Issue:
        // A plain guest is refused even on an issue of their own. A privileged guest with id "u7"
        // may attach to an issue entered by "u7" but not to one entered by "u9"; other roles pass.
        if (role == QLatin1String("Guest"))
            return false;
        // A privileged guest attaches only to the issues of their own.
        return role != QLatin1String("Privileged Guest") || userId == _parent.Issue->EnteredById;
    case ParentEntityType::Note:
        // Looser than for an issue: whoever entered the note may attach to it, whatever their
        // role.
        return !Converters::IsGuestRole(role) || userId == _parent.Note->EnteredById;
    default:
        return true;
    }
}

bool FileListViewModel::AddButtonsVisible() const
{
    // This can be false while CanAddFile is true, as for a guest on a note they entered
    // themselves.
    return CanAddFile() && !Converters::IsGuestRole(_screen.Role());
}

bool FileListViewModel::Lists(const Models::File& file) const
{
    // The same filter as in the constructor, so that a low-resolution version gets no row when it
    // arrives later either.
    if (file.IsLowResVersion)
        return false;
    switch (_parent.Kind) {
    // A note's file is the note's, whatever issue or task the note belongs to.
    case ParentEntityType::Issue:
        // A file with IssueId 12 and NoteId 5 belongs in the list of note 5 and not in that of
        // issue 12. An id of 0 means that the file has no parent of that kind.
        return file.IssueId == _parentId && file.NoteId == 0;
    case ParentEntityType::Task:
        return file.TaskId == _parentId && file.NoteId == 0;
    case ParentEntityType::Note:
        return file.NoteId == _parentId;
    case ParentEntityType::Project:
        // A project lists only what hangs on it directly: a file with ProjectId 3 and TaskId 8
        // shows under task 8 and not here.
        return file.ProjectId == _parentId && file.IssueId == 0 && file.TaskId == 0 && file.NoteId == 0
               && file.SystemId == 0 && file.SubSystemId == 0;
    default:
        return false;
    }
}

void FileListViewModel::Follow()
{
    // Without records there are no signals to follow, and the list changes only through its own
    // adding and removing.
    if (!_records)
        return;
    connect(_records.get(), &ProjectRecords::fileAdded, this, [this](const std::shared_ptr<Models::File>& file) {
        if (!file)
            return;
        // The pass announces an upload as the deletion of the queued record and the addition of the server's
        // copy into that same record: its row stays where it was, and names the blob now.
        if (_leaving.removeAll(file) > 0 || _items.FindByFile(*file)) {
            // Taking the record out of _leaving has also called off its pending removal. The
            // FindByFile half of the test covers a row that AddAsync appended before the
            // announcement, which would otherwise be listed twice.
            _items.Refresh(file);
            return;
        }
        if (Lists(*file))
            _items.Append(std::make_shared<FileListItemViewModel>(file));
    });
    connect(_records.get(), &ProjectRecords::fileChanged, this,
            [this](const std::shared_ptr<Models::File>& file) { _items.Refresh(file); });
    connect(_records.get(), &ProjectRecords::fileRemoved, this, [this](const std::shared_ptr<Models::File>& file) {
        if (!file || !_items.FindByFile(*file))
            return;
        // The row isn't removed yet, only marked, because an addition of the same record may
        // follow at once.
        _leaving.append(file);
        // A zero timer fires when control returns to the event loop, so an addition sent within
        // the same turn is handled first. With this object as its context, the callback is dropped
        // if the list is destroyed before then.
        QTimer::singleShot(0, this, [this, file] {
            // Nothing left to take out means that fileAdded claimed the record in the meantime,
            // and its row stays.
            if (!_leaving.removeAll(file))
                return;
            // The row must hold the very record that was announced; a row that holds another
            // record for the file is kept.
            if (const auto row = _items.FindByFile(*file); row && row->File() == file)
                _items.Remove(row);
        });
    });
}

AttachmentOwner FileListViewModel::Owner() const
{
    return {_parent.Kind, _parentId};
}

int FileListViewModel::ProjectCompanyId() const
{
    // Gives 0 when no project is at hand, which can happen for the kinds that may be made without
    // records.
    return _records && _records->Project() ? _records->Project()->CompanyModelId : 0;
}

QString FileListViewModel::CachePath(const QString& folder, const QString& path)
{
    // A digest, not the path with its separators dropped: "a/bc.jpg" and "ab/c.jpg" are two blobs.
    const QByteArray digest = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The ending is kept beside the digest but stripped to letters and digits, so that nothing
    // unfit for a file name gets in: "x/photo.jpg?v=1" has the suffix "jpg?v=1" and its copy ends
    // in ".jpgv1". A path without a suffix gives the bare digest.
    QString suffix = QFileInfo(path).suffix();
    suffix.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    return QDir(folder).filePath(QString::fromLatin1(digest) + (suffix.isEmpty() ? QString() : "." + suffix));
}

bool FileListViewModel::IsInside(const QString& folder, const QString& path)
{
    // A relative path is never inside. An empty folder has to be refused too, since QDir would
    // take it for the current directory.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || folder.isEmpty())
        return false;
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    // Cleaning resolves the ".." parts before the comparison: with the folder "/data", the path
    // "/data/../etc/x" becomes "/etc/x" and is refused.
    const QString clean = QDir::cleanPath(path);
    // The added slash keeps "/data2/a.jpg" out of "/data", and means that the folder itself
    // doesn't count as inside.
    return clean.startsWith(base + '/');
}

Async<> FileListViewModel::ViewAsync(FileRow row)
{
    if (!row)
        co_return;
    Logger::Info("Viewed file {0} on {1} {2}.", row->Name(), KindName(_parent.Kind), _parentId);
    const ScreenContext screen = _screen;
    const QString path = row->Path();
    if (path.isEmpty()) {
        co_await screen.Dialogs.ShowMessageAsync(AppResources::ErrorDownloadingImage(), AppResources::TitleError());
        co_return;
    }
    // A path in the data folder is a local copy and has no blob to download, so a missing file
    // ends in the error message at once.
    if (IsInside(_folder, path)) {
        if (QFileInfo(path).isFile())
            co_await screen.Dialogs.ShowPictureAsync(path);
        else
            co_await screen.Dialogs.ShowMessageAsync(AppResources::ErrorDownloadingImage(), AppResources::TitleError());
        co_return;
    }
    const QString local = CachePath(_folder, path);
    // An earlier download is shown without asking the server. CachePath gives the same name for
    // the same blob path, which is how the copy is found again.
    if (QFileInfo(local).isFile()) {
        co_await screen.Dialogs.ShowPictureAsync(local);
        co_return;
    }

    // The outcome leaves the block in these two flags, because co_await isn't allowed in a
    // handler. The block also ends the busy display before a prompt, picture or message comes up.
    bool downloaded = false;
    bool refused = false;
    {
        auto busy = screen.Dialogs.ShowBusy(AppResources::TitlePleaseWait(), AppResources::LabelDownloadingImage());
        try {
            downloaded = co_await screen.Client.Files().DownlaodImageAsync(path, local, ProjectCompanyId());
        } catch (const Client::ApiNotAuthorizedException&) {
            refused = true;
        } catch (const std::exception& failure) {
            Logger::Error(failure, "Error downloading an image to view locally.");
        }
    }
    if (refused) {
        co_await screen.Prompt.NotAuthorizedAsync();
        co_return;
    }
    if (downloaded && QFileInfo(local).isFile()) {
        co_await screen.Dialogs.ShowPictureAsync(local);
        co_return;
    }
    // Any file at the copy's place counts as the picture: nothing of a failed download may stay there.
    QFile::remove(local);
    co_await screen.Dialogs.ShowMessageAsync(AppResources::ErrorDownloadingImage(), AppResources::TitleError());
}

Async<> FileListViewModel::RemoveAsync(FileRow row)
{
    if (!row)
        co_return;
    if (!row->IsNew()) {
        co_await _screen.Dialogs.ShowMessageAsync(AppResources::LabelDeleteNotSupported(), AppResources::TitleInfo());
        co_return;
    }
    Logger::Info("Deleted file {0} from {1} {2}.", row->Name(), KindName(_parent.Kind), _parentId);
    // The row goes first and stays gone: if its copy can't be deleted, that is only logged.
    _items.Remove(row);
    // Only the app's own copy is ever deleted, never a file elsewhere that a path happens to name.
    if (!IsInside(_folder, row->Path()))
        co_return;
    try {
        Attachments::RemoveCopy(row->Path());
    } catch (const std::exception& failure) {
        Logger::Error(failure, "Error deleting file on file removed.");
    }
}

Async<> FileListViewModel::TakePictureAsync()
{
    // Turns null if the page is destroyed while the camera is open. The copy then goes to
    // DropNotAdded, which needs only the screen copied below.
    QPointer self(this);
    const ScreenContext screen = _screen;
    const auto copy = co_await StagePhotoAsync(screen, _folder, Owner());
    if (copy && !self)
        DropNotAdded(screen, *copy);
    else if (copy)
        co_await self->AddAsync(*copy);
}

Async<> FileListViewModel::SelectFileAsync()
{
    QPointer self(this);
    const ScreenContext screen = _screen;
    // The list goes along as a QPointer, so that staging can refuse a name already listed and
    // notice that the page has closed.
    const auto copy = co_await StagePickedAsync(screen, _folder, QPointer<FileItems>(&_items), Owner());
    if (copy && !self)
        DropNotAdded(screen, *copy);
    else if (copy)
        co_await self->AddAsync(*copy);
}

// Once begun, the work is carried through even if the page closes: the file is still uploaded,
// announced and its parent stamped, and only the row is left out.
Async<> FileListViewModel::AddAsync(Attachments::LocalCopy copy)
{
    QPointer self(this);
    const ScreenContext screen = _screen;
    auto row = std::make_shared<FileListItemViewModel>(copy.Name, copy.Path);
    const Attachments::UploadTarget target{_parent.Kind, _parentId, ProjectCompanyId()};
    // The parent, the records and the id are copied because StampParentAsync needs them after the
    // upload, when this object may be gone.
    const FileParent parent = _parent;
    const auto records = _records;
    const int parentId = _parentId;
    Attachments::UploadResult result;
    {
        auto busy = screen.Dialogs.ShowBusy(AppResources::TitlePleaseWait(), AppResources::LabelUploadingFile());
        // The file and its parent's stamp are one change: the end of a session waits for both.
        const Client::WriteOrder::Running change = screen.Client.Writes().Begin();
        // An exception leaves the result without a file, so the user is told by the check at the
        // end.
        try {
            Attachments::Uploader uploader(screen.Client, _folder);
            result = co_await uploader.UploadAsync(target, copy.Name, copy.Path, row->IsImage());
        } catch (const std::exception& failure) {
            Logger::Error(failure, "Error uploading {0}", copy.Name);
        }
        if (result.File) {
            // The row first: the announcement places the record under its parent, and the row is then found listed.
            if (self) {
                row->SetFile(result.File);
                _items.Append(row);
            }
            screen.Hub.Send<EntityAddedMessage, std::shared_ptr<Models::File>>(MessageIds::FileAdded, result.File);
            co_await StampParentAsync(screen, parent, records, parentId);
        }
    }
    // This check and the next are independent: an upload that was refused and gave no file brings
    // up the prompt first and the message after it.
    if (result.NotAuthorized)
        co_await screen.Prompt.NotAuthorizedAsync();
    if (!result.File) {
        Logger::Error("The file was null on newFile, something failed.");
        // A storage fault has a text of its own; other failures share the general one.
        co_await screen.Dialogs.ShowMessageAsync(result.Storage ? Resx::StorageFaultText(*result.Storage)
                                                                : AppResources::LabelAddingFile(),
                                                 AppResources::TitleError());
    }
}

void FileListViewModel::Run(Async<> task)
{
    // The invokable methods can't await, so the task runs on by itself and its failure goes to
    // LogFailure.
    SafeFireAndForget(std::move(task), LogFailure);
}

void FileListViewModel::view(int row)
{
    // A null row is ignored by ViewAsync, and likewise by RemoveAsync.
    Run(ViewAsync(_items.At(row)));
}

void FileListViewModel::remove(int row)
{
    Run(RemoveAsync(_items.At(row)));
}

void FileListViewModel::takePicture()
{
    Run(TakePictureAsync());
}

void FileListViewModel::selectFile()
{
    Run(SelectFileAsync());
}

} // namespace Vontarel::ViewModels
