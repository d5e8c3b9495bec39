/*
 * Checks that web and mail links are handed to the program registered for their scheme, that text
 * which is no link is refused and logged, and that the start check finds a display. A handler
 * object registered with Qt records the links, so no real browser or mail program is started.
 */
#include "Platform/Desktop/Launcher.h"

#include "Platform/Desktop/StartChecks.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDesktopServices>

using namespace Vontarel;
using namespace Vontarel::Desktop;

namespace {

/// Stands for the user's browser and mail program.
class Handler : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> Opened;

public Q_SLOTS:
    // Qt calls this by the name given to setUrlHandler, so it must stay a slot called Open that
    // takes one QUrl.
    void Open(const QUrl& link) { Opened << link; }
};

TEST(LauncherTest, HandsWebAndMailLinksToTheirProgramsAndRefusesWhatIsNoLink)
{
    Testing::TestLog log;
    Handler handler;
    for (const char* scheme : {"https", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &handler, "Open");
    Launcher launcher;

    EXPECT_TRUE(launcher.TryOpen(QUrl("https://portal.example.test/Account/Login")));
    EXPECT_TRUE(launcher.TryOpen(QUrl("mailto:support@example.test")));
    EXPECT_FALSE(launcher.TryOpen(QUrl("not a link")));

    EXPECT_EQ(handler.Opened,
              QList<QUrl>({QUrl("https://portal.example.test/Account/Login"), QUrl("mailto:support@example.test")}));
    EXPECT_TRUE(log.Contains("Cannot open the link not a link"));
    // The registration holds for the whole process, so it is taken back while the handler still
    // exists.
    for (const char* scheme : {"https", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
}

TEST(StartChecksTest, FindsTheDisplayThatServesTheseTests)
{
    EXPECT_EQ(MissingDisplay(), std::nullopt) << qgetenv("DISPLAY").toStdString();
}

} // namespace

#include "LauncherTest.moc"
