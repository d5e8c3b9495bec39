#pragma once

#include "support/VirtualDisplay.h"

#include <QTemporaryDir>

#include <functional>

namespace Vontarel::Testing {

/// The main of a program that opens windows on a display of its own: runs `run` and gives its exit code, or 2
/// with the failure on standard error when it throws.
int RunWithWindows(int argc, char** argv, const std::function<int()>& run);

/// What a process that opens windows on its own display needs before its QGuiApplication: the display, the X
/// platform, a runtime folder of its own and the software renderer, which draws the same everywhere.
class WindowProcess
{
public:
    WindowProcess();

private:
    VirtualDisplay _display;
    QTemporaryDir _runtime;
};

} // namespace Vontarel::Testing
