#include "Platform/Desktop/SingleInstance.h"

#include "support/Await.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

using namespace Vontarel;
using namespace Vontarel::Desktop;

namespace {

/// A launch of the probe on `folder`, which runs until the test ends unless it gives way.
class Launch
{
public:
    explicit Launch(const QString& folder)
    {
        _process.start(VONTAREL_PROBE_PATH, {"instance", folder});
        _process.closeWriteChannel();
    }

    ~Launch()
    {
        _process.kill();
        _process.waitForFinished();
    }

    /// The next line the probe prints.
    QString Line()
    {
        EXPECT_TRUE(
            Testing::WaitUntil([this] { return _process.canReadLine() || _process.state() == QProcess::NotRunning; }));
        return QString::fromUtf8(_process.readLine()).trimmed();
    }

    bool Ended()
    {
        return Testing::WaitUntil([this] { return _process.state() == QProcess::NotRunning; });
    }

    void Die()
    {
        _process.kill();
        _process.waitForFinished();
    }

private:
    QProcess _process;
};

TEST(SingleInstanceTest, ALaterLaunchRaisesTheRunningAppAndEnds)
{
    const QTemporaryDir data;
    SingleInstance running(data.path());
    int raised = 0;
    ASSERT_TRUE(running.Claim([&] { ++raised; }));

    Launch later(data.path());
    EXPECT_EQ(later.Line(), "second");
    EXPECT_TRUE(later.Ended());
    EXPECT_EQ(raised, 1);

    const QTemporaryDir other;
    Launch elsewhere(other.path());
    EXPECT_EQ(elsewhere.Line(), "first");
    EXPECT_EQ(raised, 1);
}

TEST(SingleInstanceTest, TheAppOfADeadProcessIsTakenOver)
{
    const QTemporaryDir data;
    Launch first(data.path());
    ASSERT_EQ(first.Line(), "first");

    SingleInstance whileItRuns(data.path());
    EXPECT_FALSE(whileItRuns.Claim([] {}));
    EXPECT_EQ(first.Line(), "raised");

    // Killed, it leaves its lock and its socket behind.
    first.Die();
    SingleInstance next(data.path());
    int raised = 0;
    ASSERT_TRUE(next.Claim([&] { ++raised; }));
    Launch after(data.path());
    EXPECT_EQ(after.Line(), "second");
    EXPECT_EQ(raised, 1);
}

} // namespace
