#pragma once

#include "Core/Async.h"
#include "Core/Errors.h"

#include <chrono>

namespace Vontarel::Testing {

/// Long enough for a sanitized build on a busy machine. Only a failing test waits this long.
inline constexpr std::chrono::seconds Patience{60};

/// Runs the event loop until `condition` holds. False when it still does not after `timeout`.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = Patience);

/// Runs the event loop until `task` ends, and gives its result or throws its exception.
/// QCoro::waitFor would hang on an exception.
template <typename T>
T Await(Async<T> task, std::chrono::milliseconds timeout = Patience)
{
    if (!WaitUntil([&] { return task.isReady(); }, timeout))
        throw Error("The awaited task did not end.");
    return task.operator co_await().await_resume();
}

} // namespace Vontarel::Testing
