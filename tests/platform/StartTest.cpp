// The app's own start, as its main runs it, in a second process on an X server of the test's own, with no window
// manager: nothing there refits a window that does not fit, as on a site's kiosk or a tablet's plain session.

#include "support/Printers.h"
#include "support/TestLog.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <optional>

namespace {

using namespace std::chrono_literals;
using Vontarel::Testing::VirtualDisplay;

/// What the app's start showed: its window and the screen's free area, in the app's own coordinates.
struct Started
{
    std::optional<QRect> Window;
    std::optional<QRect> Screen;
    QString Output;
};

std::optional<QRect> ReadRect(const QString& output, const QString& word)
{
    for (const QString& line : output.split('\n')) {
        const QStringList parts = line.trimmed().split(' ');
        if (parts.size() == 5 && parts[0] == word)
            return QRect(parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), parts[4].toInt());
    }
    return std::nullopt;
}

/// A device: the home and XDG folders of one user, on which the app starts without a sign-in.
class Device
{
public:
    Device() { QDir(_home.path()).mkpath("Pictures"); }

    QString DataFolder() const { return _home.filePath("data/vontarel-mirel"); }
    QString ConfigFolder() const { return _home.filePath("config/vontarel-mirel"); }

    /// Runs the app's start on `display` until it ends; `scale` as the desktop's scale factor sets it.
    Started Start(const VirtualDisplay& display, const QString& shots, int scale = 1) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("DISPLAY", display.Name());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("QT_SCALE_FACTOR", QString::number(scale));
        environment.insert("HOME", _home.path());
        environment.insert("XDG_DATA_HOME", _home.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", _home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", _runtime.path());
        // Nothing answers there: the login page asks nothing of the servers until a user signs in.
        environment.insert("VONTAREL_API_ENDPOINT", "http://127.0.0.1:9/");
        environment.insert("VONTAREL_IDENTITY_ENDPOINT", "http://127.0.0.1:9/");
        QDir().mkpath(QStringLiteral(VONTAREL_SCREENSHOT_DIR));
        QProcess app;
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(VONTAREL_PROBE_PATH, {"start", QDir(VONTAREL_SCREENSHOT_DIR).filePath(shots)});
        app.closeWriteChannel();
        if (!app.waitForFinished(60'000))
            app.kill();
        const QString output = QString::fromUtf8(app.readAllStandardOutput());
        return {ReadRect(output, "window"), ReadRect(output, "screen"), output};
    }

private:
    QTemporaryDir _home;
    QTemporaryDir _runtime;
};

struct Screen
{
    const char* Name;
    QSize Size;
    int Scale;
    /// The screen as the app sees it.
    QSize Logical;
    /// Where the window opens; none where the window has its own size, placed as the system likes.
    std::optional<QRect> Window;
};

TEST(StartTest, TheWindowLiesWhollyOnTheScreen)
{
    const Screen screens[] = {
        {"1920x1200", {1920, 1200}, 1, {1920, 1200}, std::nullopt},
        {"1280x800", {1280, 800}, 1, {1280, 800}, QRect(0, 0, 1280, 800)},
        // Each side as long as the screen allows, the window centred on it.
        {"1024x768", {1024, 768}, 1, {1024, 768}, QRect(0, 0, 1024, 768)},
        {"1366x768", {1366, 768}, 1, {1366, 768}, QRect(43, 0, 1280, 768)},
        {"1920x1200-scale-2", {1920, 1200}, 2, {960, 600}, QRect(0, 0, 960, 600)},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.Name);
        const VirtualDisplay display(screen.Size);
        const Device device;
        const Started started = device.Start(display, QString("start-%1").arg(screen.Name), screen.Scale);
        ASSERT_TRUE(started.Window && started.Screen) << started.Output.toStdString();
        EXPECT_EQ(*started.Screen, QRect(QPoint(), screen.Logical));
        EXPECT_TRUE(started.Screen->contains(*started.Window)) << testing::PrintToString(*started.Window);
        if (screen.Window)
            EXPECT_EQ(*started.Window, *screen.Window);
        else
            EXPECT_EQ(started.Window->size(), QSize(1280, 800));
    }
}

TEST(StartTest, TheAppStartsWhereItsLockCannotBeTaken)
{
    const VirtualDisplay display({1280, 800});
    const Device device;
    // As a folder, the lock file cannot be opened even by root.
    QDir().mkpath(device.DataFolder() + "/instance.lock");

    const Started started = device.Start(display, "start-unlocked");
    EXPECT_TRUE(started.Window) << started.Output.toStdString();
    const QString log = QString::fromUtf8(Vontarel::Testing::ReadFile(device.DataFolder() + "/logs/nlog.log"));
    EXPECT_TRUE(log.contains("Cannot make the lock file " + device.DataFolder() + "/instance.lock"))
        << log.toStdString();
    EXPECT_FALSE(log.contains("already runs")) << log.toStdString();
}

// What the app keeps holds a site's work and the user's sign-in: every file and folder it makes is its user's
// alone, and so is a data folder that an earlier version left open to others.
TEST(StartTest, TheAppsFilesAndFoldersAreItsUsersAlone)
{
    const VirtualDisplay display({1280, 800});
    const Device device;
    QDir().mkpath(device.DataFolder());
    QFile::setPermissions(device.DataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                   | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);

    const Started started = device.Start(display, "start-private");
    ASSERT_TRUE(started.Window) << started.Output.toStdString();
    const auto owner = QFile::ReadOwner | QFile::WriteOwner;
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                        | QFile::ExeOther;
    QStringList seen;
    for (const QString& root : {device.DataFolder(), device.ConfigFolder()}) {
        if (!QFileInfo::exists(root))
            continue;
        seen << root;
        EXPECT_EQ(QFileInfo(root).permissions() & (owner | QFile::ExeOwner | others), owner | QFile::ExeOwner)
            << root.toStdString();
        QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QFileInfo entry(entries.next());
            seen << entry.fileName();
            const auto expected = entry.isDir() ? owner | QFile::ExeOwner : owner;
            EXPECT_EQ(entry.permissions() & (owner | QFile::ExeOwner | others), expected)
                << entry.filePath().toStdString();
        }
    }
    EXPECT_TRUE(seen.contains("VontarelMirelV4.db3") && seen.contains("logs") && seen.contains("nlog.log"))
        << seen.join(", ").toStdString();
}

} // namespace
