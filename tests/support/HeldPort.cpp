#include "support/HeldPort.h"

#include "Core/Errors.h"

#include <QProcess>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Vontarel::Testing {

HeldPort::HeldPort(Kind kind)
{
    // No SO_REUSEADDR: with it, a server that sets it too could share a port that nobody listens on yet.
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (_socket < 0 || ::bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || (kind == Listening && ::listen(_socket, SOMAXCONN) != 0)
        || ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        if (_socket >= 0)
            ::close(_socket);
        throw Error("Cannot hold a loopback port: " + reason);
    }
    _port = ntohs(address.sin_port);
}

HeldPort::~HeldPort()
{
    ::close(_socket);
}

QUrl HeldPort::Url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(_port));
}

int HeldPort::HandTo(QProcess& process) const
{
    // Between fork and exec only calls that are safe in a signal handler may run, as fcntl is.
    process.setChildProcessModifier([socket = _socket] { ::fcntl(socket, F_SETFD, 0); });
    return _socket;
}

} // namespace Vontarel::Testing
