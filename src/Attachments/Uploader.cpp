#include "Attachments/Uploader.h"

#include "Attachments/LowResCopy.h"
#include "Client/ApiNotAuthorizedException.h"
#include "Client/FilesClient.h"
#include "Logging/Logger.h"

#include <QFileInfo>

namespace Vontarel::Attachments {
namespace {

using Converters::ParentEntityType;
using Models::File;

/// Where one record went: the server's or the store's copy, or none.
struct Sent
{
    std::shared_ptr<File> File;
    bool NotAuthorized = false;
    std::optional<StorageFault> Storage;
};

Async<std::shared_ptr<File>> AddTo(Client::FilesClient& files, UploadTarget target, std::shared_ptr<File> file,
                                   QString thumbnailName)
{
    switch (target.Kind) {
    case ParentEntityType::Project:
        return files.AddToProjectAsync(file, target.ParentId, false, target.ProjectCompanyId, thumbnailName);
    case ParentEntityType::Issue:
        return files.AddToIssueAsync(file, target.ParentId, false, target.ProjectCompanyId, thumbnailName);
    case ParentEntityType::Task:
        return files.AddToTaskAsync(file, target.ParentId, false, target.ProjectCompanyId, thumbnailName);
    case ParentEntityType::Note:
        return files.AddToNoteAsync(file, target.ParentId, false, target.ProjectCompanyId, thumbnailName);
    default:
        throw Error("Unrecognized type for adding a file.");
    }
}

/// Sends one record. A refused sign-in still leaves the record that the store queued before the refusal.
Async<Sent> SendAsync(Client::FilesClient* files, UploadTarget target, std::shared_ptr<File> file,
                      QString thumbnailName)
{
    const QString name = file->FileName;
    try {
        std::shared_ptr<File> taken = co_await AddTo(*files, target, std::move(file), std::move(thumbnailName));
        if (!taken)
            Logger::Error("Error uploading {0}: neither the server nor the store took it.", name);
        co_return Sent{std::move(taken)};
    } catch (const Client::ApiNotAuthorizedException& refused) {
        co_return Sent{refused.StoredRecord<File>(), true};
    } catch (const StorageError& error) {
        Logger::Error(error, "Error uploading {0}", name);
        co_return Sent{nullptr, false, error.Fault()};
    } catch (const std::exception& error) {
        Logger::Error(error, "Error uploading {0}", name);
        co_return Sent{};
    }
}

std::shared_ptr<File> NewRecord(const QString& name, const QString& path)
{
    auto file = std::make_shared<File>();
    file->EnteredDate = Models::DateTime::UtcNow();
    file->FileName = name;
    file->FilePath = path;
    return file;
}

void Discard(const QString& path)
{
    try {
        RemoveCopy(path);
    } catch (const std::exception& error) {
        Logger::Error(error, "Error deleting a thumbnail that was not uploaded.");
    }
}

bool HasRoute(ParentEntityType kind)
{
    return kind == ParentEntityType::Project || kind == ParentEntityType::Issue || kind == ParentEntityType::Task
           || kind == ParentEntityType::Note;
}

/// Holds nothing of the Uploader: the upload goes on when whoever started it has gone.
Async<UploadResult> UploadFileAsync(Client::WriteOrder* writes, Client::FilesClient* files, QString folder,
                                    UploadTarget target, QString name, QString path, bool isImage)
{
    // The photo, its copy and their records are one save: the end of a session waits for all of it.
    const Client::WriteOrder::Running running = writes->Begin();
    if (!HasRoute(target.Kind))
        throw Error("Unrecognized type for adding a file.");

    UploadResult result;
    int thumbnailId = 0;
    QString thumbnailName;
    if (NeedsLowResCopy(isImage, QFileInfo(path).size())) {
        if (const auto copy = co_await MakeLowResCopyAsync(path, folder)) {
            auto record = NewRecord(copy->Name, copy->Path);
            record->IsLowResVersion = true;
            const Sent sent = co_await SendAsync(files, target, record, {});
            result.NotAuthorized = sent.NotAuthorized;
            result.Storage = sent.Storage;
            if (sent.File) {
                thumbnailId = sent.File->Id;
                thumbnailName = sent.File->FileName;
            } else {
                // Nothing refers to a copy that neither the server nor the store holds.
                result.FailedThumbnail = copy->Name;
                Discard(copy->Path);
            }
        }
    }

    auto record = NewRecord(name, path);
    if (isImage) {
        record->IsLowResVersion = false;
        record->HasLowResVersion = thumbnailId > 0;
        record->LowResVersionId = std::max(thumbnailId, 0);
    }
    const Sent sent = co_await SendAsync(files, target, record, thumbnailName);
    result.File = sent.File;
    result.NotAuthorized = result.NotAuthorized || sent.NotAuthorized;
    if (sent.Storage)
        result.Storage = sent.Storage;
    co_return result;
}

} // namespace

Uploader::Uploader(Client::IVontarelClient& client, QString folder)
    : _client(client)
    , _folder(std::move(folder))
{
}

Async<UploadResult> Uploader::UploadAsync(UploadTarget target, QString name, QString path, bool isImage)
{
    return UploadFileAsync(&_client.Writes(), &_client.Files(), _folder, target, std::move(name), std::move(path),
                           isImage);
}

} // namespace Vontarel::Attachments
