#pragma once

#include <QCoroFuture>
#include <QCoroTask>

#include <QThreadPool>
#include <QtConcurrentRun>

#include <chrono>
#include <exception>
#include <functional>
#include <type_traits>

namespace Vontarel {

/// The result of a coroutine. It starts at once, and runs to its end whether or not anybody awaits it.
///
/// A coroutine resumes even when its owner has died: it takes its parameters by value, and checks a QPointer after
/// each await before it touches an object that may have gone.
template <typename T = void>
using Async = QCoro::Task<T>;

/// The coroutines that wait for a worker or for the network, which only the event loop resumes. Quitting while one
/// waits would leave it suspended for good, with whatever it still meant to store; so the app first lets them end.
class Outstanding
{
public:
    /// What moves a wait on.
    enum class Mover {
        Work,   ///< its own work: a worker's job, a request on the wire
        Others, ///< only the end of other waits: a write's turn in its record's line, a wait for the writes to end
    };

    /// Counts one wait for as long as it lives: a member of the waiting frame.
    class Hold
    {
    public:
        explicit Hold(Mover mover = Mover::Work);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        const Mover _mover;
    };

    /// How many wait now, on this process's threads together.
    static int Count();
    /// How many of them only the end of others moves on: when every other wait is stuck, so are these.
    static int Behind();
    /// Runs the event loop until none waits, or until `patience` has passed; whether none waits.
    static bool Drain(std::chrono::milliseconds patience);
};

/// Lets `task` run without awaiting it. Its failure goes to `onException`, or else is reported as critical.
void SafeFireAndForget(Async<> task, std::function<void(const std::exception&)> onException = {});

/// Runs `work` on a thread of `pool` and resumes on the calling thread with its result or its exception.
template <typename Work, typename Result = std::invoke_result_t<Work&>>
Async<Result> RunOnWorker(Work work, QThreadPool* pool = QThreadPool::globalInstance())
{
    // The work stays in this frame, so that it may be move-only and what it holds is released on the calling thread.
    const Outstanding::Hold waiting;
    std::exception_ptr failure;
    std::conditional_t<std::is_void_v<Result>, std::nullptr_t, std::optional<Result>> result{};
    co_await QtConcurrent::run(pool, [&] {
        try {
            if constexpr (std::is_void_v<Result>)
                work();
            else
                result.emplace(work());
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*result);
}

} // namespace Vontarel
