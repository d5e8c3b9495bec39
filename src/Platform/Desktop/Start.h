#pragma once

// The app's start, from the checks that need no window to the first page: the last-chance file and the log, one
// app per data folder, the composition root, then the event loop.

#include <functional>

namespace Vontarel::Desktop {

class Shell;

/// Runs the app to its end and gives the process's exit code. `started` sees the shell once it is made, before its
/// first page opens: a benchmark watches the window from there.
int Run(int argc, char** argv, const std::function<void(Shell&)>& started = {});

} // namespace Vontarel::Desktop
