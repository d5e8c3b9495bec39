#pragma once

#include <QString>
#include <QStringList>

/// The server's command line. The demo password, the client secret and the blob signing key default to the
/// build settings VONTAREL_DEVSERVER_PASSWORD, VONTAREL_DEVSERVER_CLIENT_SECRET and VONTAREL_DEVSERVER_BLOB_KEY.
namespace Vontarel::DevServer {

struct Options
{
    int Port = 0;
    /// A socket that listens on 127.0.0.1 already, inherited from the parent, which keeps the port across restarts;
    /// -1 to bind Port.
    int Socket = -1;
    QString StateFolder;
    QString Project = "demo";
    int TokenLifetime = 3600;
    int SasLifetime = 3600;
    QString Password;
    QString ClientSecret;
    QString BlobKey;
};

/// Reads the arguments; prints the help and exits on --help or a mistake.
Options ParseOptions(const QStringList& arguments);

} // namespace Vontarel::DevServer
