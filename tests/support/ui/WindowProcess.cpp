/*
 * Points Qt at the process's own display and runs a program's body there, giving exit code 2 when
 * it throws.
 */
#include "support/ui/WindowProcess.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <iostream>

namespace Vontarel::Testing {

WindowProcess::WindowProcess()
{
    // Qt reads these variables as the QGuiApplication is made, so setting them later would not
    // move its windows.
    qputenv("DISPLAY", _display.Name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_RUNTIME_DIR", _runtime.path().toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

int RunWithWindows(int argc, char** argv, const std::function<int()>& run)
{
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
