#pragma once

#include <QQuickWindow>

#include <functional>

namespace Vontarel::Bench {

/// Milliseconds from the start of `action` to the next frame that the window swaps; throws when none follows
/// within 30 seconds.
double ActionToFrame(QQuickWindow& window, const std::function<void()>& action);

/// The mean time from a keystroke to the next frame, typing `typed` into the field that has the focus and taking
/// it back one key at a time.
double KeystrokeToFrame(QQuickWindow& window, const QString& typed);
/// The median of five rounds of KeystrokeToFrame.
double TypingToFrame(QQuickWindow& window, const QString& typed);

} // namespace Vontarel::Bench
