#pragma once

#include "App/ILogArchive.h"
#include "Client/IVontarelClient.h"

#include <QObject>

/// Sends the log folder to support with the user's explanation: packs it into a zip, uploads the zip with the
/// app's version, and removes the zips the app made, whatever the outcome. A refused upload counts as a failure,
/// so the user never reads that a log arrived that did not.
namespace Vontarel::ViewModels::Shell {

class LogUploadViewModel
{
public:
    enum class Outcome {
        Skipped, ///< the explanation was blank: nothing was packed or sent
        Sent,
        Failed,
    };

    LogUploadViewModel(Client::IVontarelClient& client, App::ILogArchive& archive, QString version);

    /// Holds only what lives as long as the services, so the page that asked may close meanwhile.
    Async<Outcome> UploadAsync(QString explanation) const;

private:
    Client::IVontarelClient& _client;
    App::ILogArchive& _archive;
    QString _version;
};

} // namespace Vontarel::ViewModels::Shell
