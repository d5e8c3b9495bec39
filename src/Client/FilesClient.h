#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// Moves file contents to and from blob storage through signed addresses that the API hands out, registers files
/// with the API, and uploads the zipped log.
///
/// An attached file goes up in three steps: its content into a blob of the project's company container, then its
/// record, which then names the blob, to the API, and last the local copy is deleted. Until the API has taken the
/// record, the record keeps naming its local file, so that the synchronisation pass can send it again.
class FilesClient : public ClientBase<Models::File>
{
public:
    FilesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                HttpClient& http);

    /// `thumbnailName` is the low-resolution copy's file name, after which a full-size photo's blob is named.
    Async<std::shared_ptr<Models::File>> AddToProjectAsync(std::shared_ptr<Models::File> newFile, int projectId,
                                                           bool syncing, int projectCompanyId,
                                                           QString thumbnailName = {});
    Async<std::shared_ptr<Models::File>> AddToIssueAsync(std::shared_ptr<Models::File> newFile, int issueId,
                                                         bool syncing, int projectCompanyId,
                                                         QString thumbnailName = {});
    Async<std::shared_ptr<Models::File>> AddToTaskAsync(std::shared_ptr<Models::File> newFile, int taskId, bool syncing,
                                                        int projectCompanyId, QString thumbnailName = {});
    Async<std::shared_ptr<Models::File>> AddToNoteAsync(std::shared_ptr<Models::File> newFile, int noteId, bool syncing,
                                                        int projectCompanyId, QString thumbnailName = {});

    /// Writes the blob `path` into `savePath`, which appears only when the whole content has arrived.
    Async<bool> DownlaodImageAsync(QString path, QString savePath, int projectCompanyId);

    Async<bool> UploadLogsAsync(QByteArray fileData, QString explanation, QString version);

private:
    Async<std::shared_ptr<Models::File>> AddFileAsync(std::shared_ptr<Models::File> newFile, int parentId,
                                                      ParentRoute<Models::File> parent, bool syncing,
                                                      int projectCompanyId, QString thumbnailName);
    Async<std::shared_ptr<Models::File>> UploadAndPostAsync(std::shared_ptr<Models::File> file,
                                                            ParentRoute<Models::File> parent, bool syncing,
                                                            int projectCompanyId, QString thumbnailName);
    /// The container's signed address, for writing or for reading.
    Async<QUrl> ContainerAsync(QString action, int projectCompanyId);
    /// False when `onlyNew` and a blob of that name exists.
    Async<bool> UploadBlobAsync(QUrl container, QString name, QString localPath, bool onlyNew);
};

} // namespace Vontarel::Client
