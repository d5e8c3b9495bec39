#pragma once

#include <QSslServer>
#include <QTemporaryDir>
#include <QUrl>

namespace Vontarel::Testing {

/// An https server on a loopback port of its own whose certificate nobody vouches for: it names this machine but is
/// signed by itself, as on a network where something stands between the app and its server. It serves nothing; a
/// client that checks certificates ends the handshake before a byte of its request leaves.
class TlsPeer
{
public:
    TlsPeer();

    /// "https://127.0.0.1:<port>/"
    QUrl Url() const;
    /// The connections that began a handshake, and those whose handshake went through.
    int Handshakes() const { return _handshakes; }
    int Accepted() const { return _accepted; }

private:
    QTemporaryDir _folder;
    QSslServer _server;
    int _handshakes = 0;
    int _accepted = 0;
};

} // namespace Vontarel::Testing
