#include "support/VirtualDisplay.h"

#include "Core/Errors.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Vontarel::Testing {
namespace {

using namespace std::chrono_literals;

// Far above the numbers that desktops and scripts count up from (0, 99), and many: tests that start at once rarely
// try the same one.
constexpr int FirstNumber = 1000;
constexpr int Numbers = 30000;
constexpr int Tries = 50;

QByteArray LockPath(int number)
{
    return "/tmp/.X" + QByteArray::number(number) + "-lock";
}

// The form every X server writes and reads: the owner's process id, right-aligned in ten columns.
QByteArray LockText(qint64 pid)
{
    return QString("%1\n").arg(pid, 10).toLatin1();
}

bool Alive(qint64 pid)
{
    return pid > 0 && (kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool WriteLock(int file, qint64 pid)
{
    const QByteArray text = LockText(pid);
    const bool written = write(file, text.constData(), text.size()) == text.size();
    close(file);
    return written;
}

/// Makes the number's lock in the name of `pid`, as an X server would; false when a live process holds it. A lock
/// whose process is gone is left from one that died, and is taken over.
bool Lock(int number, qint64 pid)
{
    const QByteArray path = LockPath(number);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int file = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
        if (file >= 0)
            return WriteLock(file, pid);
        if (errno != EEXIST)
            return false;
        QFile held(QString::fromLatin1(path));
        if (!held.open(QIODevice::ReadOnly) || Alive(held.readAll().trimmed().toLongLong()))
            return false;
        unlink(path.constData());
    }
    return false;
}

/// Names the server in the lock in place of this process, so that the lock stays true for as long as the server
/// runs. A rename replaces the file whole: no reader sees it half written.
void HandOver(int number, qint64 pid)
{
    const QByteArray path = LockPath(number);
    const QByteArray handed = path + ".new";
    const int file = open(handed.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0444);
    if (file >= 0 && WriteLock(file, pid))
        rename(handed.constData(), path.constData());
    else
        unlink(handed.constData());
}

/// Removes the lock while it still names `pid`.
void Unlock(int number, qint64 pid)
{
    QFile held(QString::fromLatin1(LockPath(number)));
    if (held.open(QIODevice::ReadOnly) && held.readAll().trimmed().toLongLong() == pid)
        held.remove();
}

} // namespace

VirtualDisplay::VirtualDisplay(QSize screen, const QString& log)
{
    int number = FirstNumber + int(QRandomGenerator::global()->bounded(Numbers));
    for (int tried = 0; tried < Tries; ++tried, number = FirstNumber + (number - FirstNumber + 1) % Numbers) {
        if (!Lock(number, QCoreApplication::applicationPid()))
            continue;
        if (StartOn(number, screen, log)) {
            _number = number;
            HandOver(number, _server.processId());
            return;
        }
        Unlock(number, QCoreApplication::applicationPid());
    }
    throw Error("Xvfb does not start: run scripts/setup, and see its output.");
}

bool VirtualDisplay::StartOn(int number, QSize screen, const QString& log)
{
    // With its number given, -displayfd only says when the server listens.
    _server.setProgram(QStringLiteral("Xvfb"));
    _server.setArguments({':' + QString::number(number), "-displayfd", "1", "-screen", "0",
                          QString("%1x%2x24").arg(screen.width()).arg(screen.height()), "-nolisten", "tcp",
                          "-noreset"});
    if (log.isEmpty())
        _server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        _server.setStandardErrorFile(log, QIODevice::Append);
    _server.start();
    if (!_server.waitForStarted())
        return false;
    const QDeadlineTimer deadline(30s);
    QByteArray output;
    while (!output.contains('\n') && !deadline.hasExpired() && _server.state() == QProcess::Running) {
        _server.waitForReadyRead(100);
        output += _server.readAllStandardOutput();
    }
    if (output.trimmed() == QByteArray::number(number))
        return true;
    // Another server listens there though it made no lock: try another number.
    _server.kill();
    _server.waitForFinished();
    return false;
}

VirtualDisplay::~VirtualDisplay()
{
    const qint64 pid = _server.processId();
    _server.terminate();
    if (!_server.waitForFinished(5000)) {
        _server.kill();
        _server.waitForFinished();
    }
    Unlock(_number, pid);
}

} // namespace Vontarel::Testing
