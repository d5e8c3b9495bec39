#pragma once

#include <QUrl>

class QProcess;

namespace Vontarel::Testing {

/// A loopback port that this process holds for the object's life, so that nothing else on the machine takes it
/// meanwhile: neither a server nor the near end of a connection, which the system picks from the same ports.
/// A port asked of the system and let go is anybody's until the next bind.
class HeldPort
{
public:
    enum Kind {
        Refusing,  ///< bound only: every connection to it is refused at once, as where no server runs
        Listening, ///< connections wait on it for a child process that serves on the socket, through its restarts
    };

    explicit HeldPort(Kind kind);
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    quint16 Port() const { return _port; }
    /// "http://127.0.0.1:<port>/"
    QUrl Url() const;
    /// The socket's descriptor, which `process` inherits from now on; this process never accepts on it.
    int HandTo(QProcess& process) const;

private:
    int _socket = -1;
    quint16 _port = 0;
};

} // namespace Vontarel::Testing
