/*
 * Runs an Xvfb server for as long as its object lives and makes the process open its windows
 * there. The server reports its display number on its standard output, and the name made from it
 * goes into the environment before the QGuiApplication is made, as Qt reads it then. An exception
 * from `run` ends as exit code 2.
 */
#include "support/ui/VirtualDisplay.h"

#include "Core/Errors.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <iostream>

namespace Vontarel::Testing {

VirtualDisplay::VirtualDisplay()
{
    // -displayfd picks a free display and writes its number once the server listens.
    _server.setProgram(QStringLiteral("Xvfb"));
    _server.setArguments({"-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"});
    _server.setProcessChannelMode(QProcess::SeparateChannels);
    _server.setStandardErrorFile(QProcess::nullDevice());
    _server.start();
    if (!_server.waitForStarted())
        throw Error("Xvfb does not start: run scripts/setup.");
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    QByteArray output;
    // Waits in slices of 100 ms, so that a server that exits, or the 30 second limit, ends the
    // loop too. The newline marks the number as whole: "99\n" is trimmed to "99" and gives ":99".
    while (!output.contains('\n') && !deadline.hasExpired() && _server.state() == QProcess::Running) {
        _server.waitForReadyRead(100);
        output += _server.readAllStandardOutput();
    }
    const QByteArray number = output.trimmed();
    if (number.isEmpty())
        throw Error("Xvfb did not tell its display.");
    _name = ':' + QString::fromLatin1(number);
}

VirtualDisplay::~VirtualDisplay()
{
    _server.terminate();
    if (!_server.waitForFinished(5000))
        _server.kill();
}

WindowProcess::WindowProcess()
{
    qputenv("DISPLAY", _display.Name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_RUNTIME_DIR", _runtime.path().toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

int RunWithWindows(int argc, char** argv, const std::function<int()>& run)
{
    // Declared before the application, so destroyed after it: the X server outlives the connection
    // to it.
    const WindowProcess windows;
    const QGuiApplication application(argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 2;
    }
}

} // namespace Vontarel::Testing
