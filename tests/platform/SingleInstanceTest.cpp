#include "Platform/Desktop/SingleInstance.h"

#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

using namespace Vontarel;
using namespace Vontarel::Desktop;

namespace {

/// The error that every flock of this process fails with while it is not 0, as on a file system that refuses
/// locks: none that refuses them can be mounted here.
int refusedFlock = 0;

} // namespace

// This program's own flock comes before the C library's, so the app's lock meets what such a file system answers.
extern "C" int flock(int file, int operation) noexcept
{
    if (refusedFlock != 0) {
        errno = refusedFlock;
        return -1;
    }
    static const auto system = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return system(file, operation);
}

namespace {

const QString AlreadyRuns = "The app already runs on this data folder";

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

struct Unlockable
{
    const char* Shape;
    /// Makes the data folder so, and gives the system's word for what stops the lock.
    std::function<QString(const QDir& data)> Make;
};

TEST(SingleInstanceTest, ALockThatCannotBeTakenLetsTheAppRunAndSaysWhy)
{
    // Each stops root too, who passes every permission.
    const Unlockable cases[] = {
        {"the lock file is a folder",
         [](const QDir& data) {
             data.mkdir("instance.lock");
             return qt_error_string(EISDIR);
         }},
        {"the lock file links into a folder that is not there",
         [](const QDir& data) {
             QFile::link(data.filePath("gone/instance.lock"), data.filePath("instance.lock"));
             return qt_error_string(ENOENT);
         }},
        {"the file system refuses locks",
         [](const QDir&) {
             refusedFlock = ENOLCK;
             return qt_error_string(ENOLCK);
         }},
        {"the file system does not lock files",
         [](const QDir&) {
             refusedFlock = EOPNOTSUPP;
             return qt_error_string(EOPNOTSUPP);
         }},
    };
    for (const Unlockable& unlockable : cases) {
        SCOPED_TRACE(unlockable.Shape);
        const Testing::TestLog log;
        const QTemporaryDir data;
        const auto restore = qScopeGuard([] { refusedFlock = 0; });
        const QString reason = unlockable.Make(QDir(data.path()));

        QElapsedTimer clock;
        clock.start();
        SingleInstance first(data.path());
        EXPECT_TRUE(first.Claim([] {}));
        // It asks no other app to raise a window: none answers, and the wait for one would hold up the start.
        EXPECT_LT(clock.elapsed(), 1000);
        const QString problem = first.Problems().join(u'\n');
        EXPECT_EQ(first.Problems().size(), 1) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QDir(data.path()).filePath("instance.lock"))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(reason)) << problem.toStdString();

        // Nothing tells a later launch that this one runs, so it runs too.
        SingleInstance later(data.path());
        EXPECT_TRUE(later.Claim([] {}));
        EXPECT_FALSE(log.Contains(AlreadyRuns)) << log.Text().toStdString();
    }
}

TEST(SingleInstanceTest, ALockThatAnotherHoldsMeansTheAppRunsThoughItDoesNotAnswer)
{
    const Testing::TestLog log;
    const QTemporaryDir data;
    // A lock of its own on the file, with no app behind it that listens.
    const int held = open(QFile::encodeName(QDir(data.path()).filePath("instance.lock")).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    const auto release = qScopeGuard([held] { close(held); });
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

    SingleInstance later(data.path());
    EXPECT_FALSE(later.Claim([] {}));
    EXPECT_TRUE(later.Problems().isEmpty()) << later.Problems().join(u'\n').toStdString();
    EXPECT_TRUE(log.Contains(AlreadyRuns)) << log.Text().toStdString();
}

} // namespace
