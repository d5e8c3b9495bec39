/*
 * Takes a non-blocking lock on a file and acts on the outcome. With the lock, `Claim` listens on a
 * local socket, and `Answer` runs the callback for a request that comes in. When another process
 * holds it, `AskToRaise` sends that process one line and waits for one back. Other lock failures
 * go into `_problems`, and `Claim` still returns true.
 */
#include "Platform/Desktop/SingleInstance.h"

#include "Logging/Logger.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Vontarel::Desktop {
namespace {

using namespace std::chrono_literals;

const QByteArray RaiseRequest = "raise\n";
const QByteArray RaisedAnswer = "raised\n";

// The running app may have taken the lock and not be listening yet.
constexpr auto ConnectPatience = 5s;
constexpr int AnswerMilliseconds = 2000;

/// Socket names share one folder for all users, so the name carries both the user and the data folder.
QString ServerName(const QString& dataFolder)
{
    const QByteArray key = QByteArray::number(getuid()) + '\0' + QDir(dataFolder).canonicalPath().toUtf8();
    // 24 hex digits keep 96 bits of the hash: a Unix socket path holds only about a hundred bytes,
    // too few for some folder paths.
    return "vontarel-" + QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24);
}

} // namespace

// The folder is made before its name is derived, because canonicalPath gives an empty string for a
// folder that does not exist.
SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , _serverName((QDir().mkpath(dataFolder), ServerName(dataFolder)))
    , _lockPath(QDir(dataFolder).filePath("instance.lock"))
{
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = _server.nextPendingConnection())
            Answer(socket);
    });
}

SingleInstance::~SingleInstance()
{
    // The server closes while the lock is still held; after that another process may listen under
    // the same name, and closing late could remove its socket.
    _server.close();
    if (_lock >= 0)
        close(_lock);
}

bool SingleInstance::Claim(std::function<void()> raise)
{
    // A flock lock belongs to the open file, which child processes inherit; without O_CLOEXEC a
    // started program could keep the lock after the app ends.
    const int file = open(QFile::encodeName(_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        _problems << Format("Cannot make the lock file {0}: {1}. A second launch on this data folder is not stopped.",
                            _lockPath, qt_error_string(errno));
        return true;
    }
    int locked = 0;
    do
        locked = flock(file, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        close(file);
        if (error == EWOULDBLOCK) {
            AskToRaise();
            return false;
        }
        _problems << Format("Cannot lock {0}: {1}. A second launch on this data folder is not stopped.", _lockPath,
                            qt_error_string(error));
        return true;
    }
    _lock = file;
    _raise = std::move(raise);
    // We hold the lock, so a socket of that name can only be left from a process that died.
    QLocalServer::removeServer(_serverName);
    if (!_server.listen(_serverName))
        _problems << Format("Cannot listen for later launches: {0}", _server.errorString());
    return true;
}

void SingleInstance::Answer(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            // Up to six bytes without a newline may be a request still arriving; a seventh rules
            // that out.
            if (socket->bytesAvailable() > RaiseRequest.size())
                socket->disconnectFromServer();
            return;
        }
        if (socket->readLine() == RaiseRequest) {
            Logger::Info("Another launch asked to raise the window.");
            if (_raise)
                _raise();
            socket->write(RaisedAnswer);
        }
        socket->disconnectFromServer();
    });
}

void SingleInstance::AskToRaise() const
{
    // The deadline is checked after a failed attempt, so at least one is made, and the last, of up
    // to 500 ms, may end past the five seconds.
    const QDeadlineTimer deadline(ConnectPatience);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(_serverName);
        if (socket.waitForConnected(500) || deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    if (socket.state() == QLocalSocket::ConnectedState) {
        socket.write(RaiseRequest);
        socket.waitForBytesWritten(AnswerMilliseconds);
        if (socket.waitForReadyRead(AnswerMilliseconds) && socket.readAll() == RaisedAnswer)
            return;
    }
    Logger::Error("The app already runs on this data folder, and did not answer the request to raise its window.");
}

} // namespace Vontarel::Desktop
