/*
 * Checks that RunOnWorker leaves the calling thread, that Await rethrows a worker's exception with
 * its type intact, and that SafeFireAndForget reports failures.
 */
#include "support/Await.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <QThread>

namespace Vontarel::Testing {

TEST(Async, WorkRunsElsewhereAndItsExceptionComesBackAsItself)
{
    EXPECT_NE(Await(RunOnWorker([] { return QThread::currentThread(); })), QThread::currentThread());
    EXPECT_THROW(Await(RunOnWorker([] { throw ArgumentError("x", "Bad."); })), ArgumentError);
}

TEST(Async, TheFailureOfAForgottenTaskIsNeverLost)
{
    const TestLog log;
    QString handled;
    SafeFireAndForget(RunOnWorker([] { throw Error("First."); }), [&](const auto& error) { handled = error.what(); });
    // Without a handler the failure goes to the log, so the log has to exist before this task
    // starts.
    SafeFireAndForget(RunOnWorker([] { throw Error("Second."); }));

    EXPECT_TRUE(WaitUntil([&] { return handled == "First." && log.Contains("Second."); }));
}

} // namespace Vontarel::Testing
