#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

namespace Vontarel::Testing {

/// An X display of its own (Xvfb), so that a test needs no screen and never meets another program's windows.
///
/// X servers claim a display number with a lock file, /tmp/.X<N>-lock, that names their process: a server or a
/// script that looks for a free number keeps off one whose lock names a live process. An Xvfb that picks its own
/// number (-displayfd) makes no lock, so its number looks free to everything else on the machine. This makes the
/// lock itself, atomically and before the server starts, and takes it away with the server.
///
/// The server never resets, so what one client set on it (the root window's properties) outlives that client.
class VirtualDisplay
{
public:
    /// Starts the server and waits until it takes connections. Its output goes to `log`, or to this process's
    /// standard error. Throws when it cannot start.
    explicit VirtualDisplay(QSize screen = {1920, 1200}, const QString& log = {});
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// ":N", for DISPLAY.
    QString Name() const { return ':' + QString::number(_number); }

private:
    bool StartOn(int number, QSize screen, const QString& log);

    QProcess _server;
    int _number = -1;
};

} // namespace Vontarel::Testing
