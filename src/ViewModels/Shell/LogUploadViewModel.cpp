/*
 * Runs pack, upload and clean-up in that order, each after the last has ended, and sums them up in
 * one outcome that depends on the upload alone once packing has worked.
 */
#include "ViewModels/Shell/LogUploadViewModel.h"

#include "Client/FilesClient.h"
#include "Logging/Logger.h"

namespace Vontarel::ViewModels::Shell {

LogUploadViewModel::LogUploadViewModel(Client::IVontarelClient& client, App::ILogArchive& archive, QString version)
    : _client(client)
    , _archive(archive)
    , _version(std::move(version))
{
}

Async<LogUploadViewModel::Outcome> LogUploadViewModel::UploadAsync(QString explanation) const
{
    if (explanation.trimmed().isEmpty())
        co_return Outcome::Skipped;
    // Taken out of the object before the first wait: it may be gone when the coroutine resumes, so
    // nothing below touches a member.
    auto& client = _client;
    auto& archive = _archive;
    const QString version = _version;

    const std::optional<QByteArray> zip = co_await archive.PackAsync();
    if (!zip)
        co_return Outcome::Failed;
    bool sent = false;
    try {
        sent = co_await client.Files().UploadLogsAsync(*zip, explanation, version);
        if (!sent)
            Logger::Error("The service refused the log files.");
    } catch (const std::exception& failure) {
        Logger::Error(failure, "Error uploading log files.");
    }
    // Caught apart from the upload, so that a failed clean-up is logged but does not turn a sent
    // log into a failure.
    try {
        co_await archive.DeleteArchivesAsync();
    } catch (const std::exception& failure) {
        Logger::Error(failure, "Error deleting log zip files.");
    }
    co_return sent ? Outcome::Sent : Outcome::Failed;
}

} // namespace Vontarel::ViewModels::Shell
