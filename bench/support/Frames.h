#pragma once

#include <QQuickWindow>

#include <functional>

namespace Vontarel::Bench {

/// Milliseconds from the start of `action` to the next frame that the window swaps; throws when none follows
/// within 30 seconds.
double ActionToFrame(QQuickWindow& window, const std::function<void()>& action);

} // namespace Vontarel::Bench
