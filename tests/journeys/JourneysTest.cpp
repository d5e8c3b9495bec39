// A day on site, with the built app driven from outside as a separate process (journey.py). This side runs what
// the app talks to: the development server, with its blob addresses pointing at a blob store of another make, so
// that the photos travel as they do against the real service; and it draws the pictures the user picks.

#include "../attachments/Pictures.h"
#include "Core/Text.h"
#include "support/BlobStore.h"
#include "support/DevServer.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace Vontarel::Testing {
namespace {

constexpr char Container[] = "journeys";
// The journey bounds each of its waits; this bounds the whole, should the driver itself hang.
constexpr int Patience = 240'000;

void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << path.toStdString();
}

class Journeys : public testing::Test
{
protected:
    void SetUp() override
    {
        server.SetBlobAddresses(blobs.SignedContainer(Container, "rcw"), blobs.SignedContainer(Container, "r"));
        // A phone's photo, large enough to go with a smaller copy, and a small one.
        Write(pictures.filePath("tray.jpg"), PaddedTo(DrawJpeg({2400, 1800}, 90), 1'500'000));
        Write(pictures.filePath("floor.jpg"), DrawJpeg({640, 480}));
    }

    /// Runs the journey of that name to its end and gives its exit code; its output goes to the test's.
    int Run(const QString& journey)
    {
        const QString artefacts = QStringLiteral(VONTAREL_JOURNEY_ARTEFACTS) + '/' + journey;
        QDir(artefacts).removeRecursively();
        QDir().mkpath(artefacts);
        // The screen of a small laptop, the size the journey's taps and swipes are laid out for.
        const VirtualDisplay display({1280, 800}, artefacts + "/display-output.txt");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.Name());
        environment.insert("JOURNEY_APP", VONTAREL_APP_PATH);
        environment.insert("JOURNEY_SERVER", server.Url().toString());
        environment.insert("JOURNEY_PASSWORD", server.Password());
        environment.insert("JOURNEY_CLIENT_SECRET", server.ClientSecret());
        environment.insert("JOURNEY_BLOBS", QString::fromUtf8(blobs.SignedContainer(Container, "r").toEncoded()));
        environment.insert("JOURNEY_PICTURES", pictures.path());
        environment.insert("JOURNEY_ARTEFACTS", artefacts);
        environment.insert("PYTHONDONTWRITEBYTECODE", "1");
        QProcess driver;
        driver.setProcessEnvironment(environment);
        driver.setProcessChannelMode(QProcess::ForwardedChannels);
        // The system's Python, which has the accessibility bindings that Debian packages.
        driver.start("/usr/bin/python3", {QStringLiteral(VONTAREL_JOURNEY_SCRIPT), journey});
        if (!driver.waitForStarted() || !driver.waitForFinished(Patience)) {
            driver.kill();
            driver.waitForFinished();
            ADD_FAILURE() << "The journey " << journey.toStdString() << " did not end in time.";
            return -1;
        }
        return driver.exitStatus() == QProcess::NormalExit ? driver.exitCode() : -1;
    }

    DevServer server;
    BlobStore blobs;
    QTemporaryDir pictures;
};

TEST_F(Journeys, ADayOnSiteOfflineThroughAKillAndAnExpiredSignInReachesTheServerWhole)
{
    EXPECT_EQ(Run("site"), 0);
}

TEST_F(Journeys, AGuestDoesWhatAGuestMayAndIsNotOfferedTheRest)
{
    EXPECT_EQ(Run("guest"), 0);
}

} // namespace
} // namespace Vontarel::Testing
