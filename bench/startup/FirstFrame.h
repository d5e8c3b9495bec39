#pragma once

#include <QQuickWindow>

#include <functional>

/// What a start-up benchmark's child tells its parent: the moment its window swapped the first frame that shows
/// what it should, and how much memory the process held by then. The parent started the clock when it started the
/// child, so the difference is the whole start: loading the program and its libraries, then everything up to that
/// frame.
namespace Vontarel::Bench::Startup {

/// At each frame the window swaps, asks `shows` whether that frame holds what the program should show; at the
/// first that does, prints one line to standard output and quits the application. The line is the steady clock in
/// nanoseconds, then the peak and the current resident size in KiB.
void ReportFirstFrame(QQuickWindow& window, std::function<bool()> shows);

} // namespace Vontarel::Bench::Startup
