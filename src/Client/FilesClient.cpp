/*
 * Stores file contents as blobs, registers them with the API, and fetches blobs back. The four
 * public ways to attach a file differ only in their ParentRoute row and share one path: the checks
 * in AddFileAsync, then WriteAsync, which is handed UploadAndPostAsync as its send step. Uploads
 * and downloads both begin by asking the API for a signed container address. The log upload stands
 * apart, posting a multipart form straight to the API.
 */
#include "Client/FilesClient.h"

#include "Client/Address.h"
#include "Client/Constants.h"
#include "Client/HttpBodies.h"

#include <QFileInfo>
#include <QUuid>

namespace Vontarel::Client {
namespace {

using Models::File;

// Blob requests carry this version of the storage protocol; the signature in the address names its own.
constexpr char StorageVersion[] = "2021-08-06";

// Handed to PostCreatedAsync to reconcile the two copies of a record. The server's copy takes over
// the parent ids that were sent, whatever its answer held, and the sent copy receives the server's
// id.
void Adopt(File& sent, File& created)
{
    created.NoteId = sent.NoteId;
    created.IssueId = sent.IssueId;
    created.TaskId = sent.TaskId;
    created.ProjectId = sent.ProjectId;
    sent.Id = created.Id;
}

// Each row gives the id's member, the API action, the argument name and message for a bad id, and
// the blob folder's prefix. With issue 42, ToIssue leads to the route "api/files/AddToIssue/42"
// and the folder "issue42".
const ParentRoute<File> ToProject{&File::ProjectId, "AddToProject", "projectId", "Invalid ProjectId.", "project"};
const ParentRoute<File> ToIssue{&File::IssueId, "AddToIssue", "issueId", "Invalid IssueId.", "issue"};
const ParentRoute<File> ToTask{&File::TaskId, "AddToTask", "taskId", "Invalid TaskId.", "task"};
const ParentRoute<File> ToNote{&File::NoteId, "AddToNote", "noteId", "Invalid NoteId.", "note"};

// Keeps the dot and counts from the last one: "plan.tar.gz" gives ".gz", and a name without a dot
// gives an empty string.
QString Extension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot);
}

// The name is 32 hexadecimal digits plus the original extension. A low-resolution copy has "_v2"
// before the extension, the mark that UploadAndPostAsync strips to name the full-size photo.
QString NewBlobName(const File& file)
{
    const QString guid = QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::Id128));
    return guid + (file.IsLowResVersion ? "_v2" : "") + Extension(file.FileName);
}

// A failure is only logged. By then the API has the record, and an exception here would make
// UploadAndPostAsync put the local path back and report the whole add as failed.
void DeleteLocalFile(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        Logger::Error(Error(file.errorString()), "Error deleting local file.");
}

} // namespace

FilesClient::FilesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                         HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::FilesApi, localService, http)
{
}

Async<std::shared_ptr<File>> FilesClient::AddToProjectAsync(std::shared_ptr<File> newFile, int projectId, bool syncing,
                                                            int projectCompanyId, QString thumbnailName)
{
    return AddFileAsync(std::move(newFile), projectId, ToProject, syncing, projectCompanyId, std::move(thumbnailName));
}

Async<std::shared_ptr<File>> FilesClient::AddToIssueAsync(std::shared_ptr<File> newFile, int issueId, bool syncing,
                                                          int projectCompanyId, QString thumbnailName)
{
    return AddFileAsync(std::move(newFile), issueId, ToIssue, syncing, projectCompanyId, std::move(thumbnailName));
}

Async<std::shared_ptr<File>> FilesClient::AddToTaskAsync(std::shared_ptr<File> newFile, int taskId, bool syncing,
                                                         int projectCompanyId, QString thumbnailName)
{
    return AddFileAsync(std::move(newFile), taskId, ToTask, syncing, projectCompanyId, std::move(thumbnailName));
}

Async<std::shared_ptr<File>> FilesClient::AddToNoteAsync(std::shared_ptr<File> newFile, int noteId, bool syncing,
                                                         int projectCompanyId, QString thumbnailName)
{
    return AddFileAsync(std::move(newFile), noteId, ToNote, syncing, projectCompanyId, std::move(thumbnailName));
}

Async<std::shared_ptr<File>> FilesClient::AddFileAsync(std::shared_ptr<File> newFile, int parentId,
                                                       ParentRoute<File> parent, bool syncing, int projectCompanyId,
                                                       QString thumbnailName)
{
    // This comes before the first dereference of newFile, because it is the call that carries the
    // null-file message.
    PlaceUnder(newFile.get(), "newFile", "Cannot create with a null file.", parentId, parent);
    // A record whose content is gone could never be sent: it must not wait in the queue for ever.
    const QFileInfo local(newFile->FilePath);
    // isFile() is false for a directory as well as for a missing path, so both are refused.
    if (newFile->FilePath.isEmpty() || !local.isFile())
        throw ArgumentError("newFile", "Cannot create a file whose local file does not exist.");
    // UploadAndPostAsync stores the size in an int. 2,147,483,647 bytes still fit; one byte more
    // would not survive the cast.
    if (local.size() > std::numeric_limits<int>::max())
        throw ArgumentError("newFile", "Cannot create a file of 2 GiB or more.");

    co_return co_await WriteAsync<File, std::shared_ptr<File>>({
        .Items = {newFile},
        .Syncing = syncing,
        .Links = {{RecordKind::Issue, &File::IssueId},
                  {RecordKind::Task, &File::TaskId},
                  {RecordKind::Note, &File::NoteId},
                  {RecordKind::File, &File::LowResVersionId}},
        .Stamp = &StampEntry<File>,
        .Send =
            [this, parent, syncing, projectCompanyId, thumbnailName](QList<std::shared_ptr<File>> sent) {
                // Items holds a single record, so the front of the list is all there is to send.
                return UploadAndPostAsync(sent.front(), parent, syncing, projectCompanyId, thumbnailName);
            },
        .Store = StoreWith(&ILocalService::AddFileAsync),
        .FailureText = "Error adding a file issue.",
    });
}

// The order matters: the blob is uploaded before the record that names it is posted, and the local
// file is deleted last. Every way out without a created record first restores the local path.
Async<std::shared_ptr<File>> FilesClient::UploadAndPostAsync(std::shared_ptr<File> file, ParentRoute<File> parent,
                                                             bool syncing, int projectCompanyId, QString thumbnailName)
{
    // Until the API has taken the record, it names the local file: that is what a later pass must upload.
    const QString localPath = file->FilePath;
    try {
        const QUrl container = co_await ContainerAsync("GetBlobWriteSas", projectCompanyId);
        const QString folder = QString::fromLatin1(parent.Folder) + QString::number((*file).*parent.Member);
        // A full-size photo is named after its low-resolution copy, but never in place of another's blob.
        const bool named = !file->IsLowResVersion && file->LowResVersionId != 0 && !thumbnailName.isEmpty();
        // A thumbnail "ab12_v2.jpg" gives the photo the name "ab12.jpg", so the pair can be
        // matched by name.
        QString name = named ? thumbnailName.remove("_v2") : NewBlobName(*file);
        file->FileSize = static_cast<int>(QFileInfo(localPath).size());
        // False can come back only for a derived name that is already taken, for instance by an
        // earlier try whose post failed. The second upload uses a fresh name without the onlyNew
        // condition, so it either succeeds or throws, and its result needs no test.
        if (!co_await UploadBlobAsync(container, folder + '/' + name, localPath, named)) {
            name = NewBlobName(*file);
            co_await UploadBlobAsync(container, folder + '/' + name, localPath, false);
        }

        // From here the record names the blob relative to the container, such as
        // "issue42/ab12.jpg", which is the form that gets posted.
        file->FilePath = folder + '/' + name;
        const QString path = Format("{0}/{1}/{2}", api, parent.Action, (*file).*parent.Member);
        std::shared_ptr<File> created = co_await PostCreatedAsync(path, file, &Adopt, EmptyAnswer::Fail);
        // Returning does not pass through the catch block below, so the local path has to be
        // restored here as well.
        if (!created) {
            file->FilePath = localPath;
            co_return std::shared_ptr<File>();
        }
        // The pass deletes the local file itself, once its own records are committed.
        if (!syncing)
            DeleteLocalFile(localPath);
        co_return created;
    } catch (...) {
        // The post can fail after FilePath was switched to the blob; without this line a retry
        // would look for a local file under the blob's name. The exception goes on unchanged to
        // the caller.
        file->FilePath = localPath;
        throw;
    }
}

// The action selects a writing or a reading address, as in "api/files/GetBlobWriteSas/7" for
// company 7. The answer is the bare address as text.
Async<QUrl> FilesClient::ContainerAsync(QString action, int projectCompanyId)
{
    const QByteArray text = co_await GetAsync(Format("{0}/{1}/{2}", api, action, projectCompanyId));
    const QUrl container(QString::fromUtf8(text.trimmed()), QUrl::StrictMode);
    // The address is a credential: a failure names neither it nor its signature.
    if (!container.isValid() || container.isRelative() || container.host().isEmpty())
        throw Error("The server's signed address of the blob container is not an address.");
    co_return container;
}

// Sends the whole file as one PUT, streamed from disk. Every failure other than a taken name under
// onlyNew is thrown.
Async<bool> FilesClient::UploadBlobAsync(QUrl container, QString name, QString localPath, bool onlyNew)
{
    HttpRequest request;
    request.Method = "PUT";
    request.Url = Address::Blob(container, Address::Escape(name));
    request.SetHeader("x-ms-blob-type", "BlockBlob");
    request.SetHeader("x-ms-version", StorageVersion);
    request.SetHeader("Content-Type", "application/octet-stream");
    // The storage service itself refuses the write if the blob exists, which leaves no gap between
    // a check and the upload.
    if (onlyNew)
        request.SetHeader("If-None-Match", "*");
    request.BodyFile = localPath;
    try {
        co_await Http().SendForSuccess(std::move(request));
    } catch (const HttpError& error) {
        // Both statuses count as "name taken" only when the condition was sent; otherwise they are
        // ordinary failures.
        if (onlyNew && (error.Status() == 409 || error.Status() == 412))
            co_return false;
        throw;
    }
    co_return true;
}

// An empty path, a lost connection or a failed transfer gives false, while a refused sign-in
// throws, so callers can tell the two apart.
Async<bool> FilesClient::DownlaodImageAsync(QString path, QString savePath, int projectCompanyId)
{
    if (path.isEmpty())
        co_return false;
    const ConnectionStatus status = co_await CheckConnectionAsync();
    if (status == ConnectionStatus::Down)
        co_return false;
    if (status == ConnectionStatus::NotAauthorized)
        throw ApiNotAuthorizedException();
    co_await UpdateUserLastActivityAsync();
    try {
        const QUrl container = co_await ContainerAsync("GetBlobReadSas", projectCompanyId);
        HttpRequest request;
        request.Url = Address::Blob(container, Address::Escape(path));
        request.SetHeader("x-ms-version", StorageVersion);
        // HttpClient writes only a 2xx answer to this path and commits it at the end, so a failed
        // download leaves no partial image.
        request.SaveTo = savePath;
        co_await Http().SendForSuccess(std::move(request));
    } catch (const std::exception& failure) {
        Logger::Error(failure, "Error downloading image from Azure.");
        co_return false;
    }
    co_return true;
}

// Empty data gives false before anything is sent. A status of 400 and up, or no answer, throws
// from Send, so a false at the end means another answer outside 200 to 299, such as a redirect.
Async<bool> FilesClient::UploadLogsAsync(QByteArray fileData, QString explanation, QString version)
{
    if (fileData.isEmpty())
        co_return false;
    co_await UpdateUserLastActivityAsync();

    const std::shared_ptr<Models::ApplicationUser> user = CurrentUser();
    // No user and an address without "@" both end as -1, so one test covers them.
    const qsizetype at = user ? user->Email.indexOf(u'@') : -1;
    if (at < 0)
        throw Error("The logs are named after the signed-in user's e-mail address, and there is none.");
    const QDateTime now = QDateTime::currentDateTime();
    // Converts to a 12-hour clock: 0 and 12 both become 12, and 13 becomes 1.
    const int hour = now.time().hour() % 12 == 0 ? 12 : now.time().hour() % 12;
    // At 13:05 the local part "ann" gives "ann-", then month, day and year, then "0105.zip". In
    // these formats "MM" is the month and "mm" the minute.
    const QString zipName = Format("{0}-{1}{2}{3}.zip", user->Email.left(at), now.toString("MMddyyyy"),
                                   QStringLiteral("%1").arg(hour, 2, 10, QChar(u'0')), now.toString("mm"));

    HttpBodies::Multipart form;
    form.AddFile("files", zipName, fileData);
    form.AddText("Explanation", explanation);
    form.AddText("Version", version);
    HttpRequest request = ApiRequest("POST", api);
    // The type must come from the same form object as the body, since it announces the boundary
    // that separates the parts.
    request.SetHeader("Content-Type", form.ContentType());
    request.Body = form.Body();
    co_return (co_await Http().Send(std::move(request))).IsSuccess();
}

} // namespace Vontarel::Client
