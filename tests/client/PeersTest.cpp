// The servers that tests run against, as a test sees them: each binds a port of its own choosing and says which,
// for a port that is picked and let go is anybody's until a server binds it; and a window test's X display, whose
// number no other X server may take.

#include "Core/Errors.h"
#include "support/BlobStore.h"
#include "support/DevServer.h"
#include "support/HeldPort.h"
#include "support/IdentityServer.h"
#include "support/PlainHttp.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <set>

namespace Vontarel::Testing {
namespace {

QByteArray Encoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

qint64 LockHolder(const QString& display)
{
    QFile lock("/tmp/.X" + display.mid(1) + "-lock");
    return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLongLong() : 0;
}

} // namespace

TEST(Peers, AnXServerStartedOnATestsDisplayIsTurnedAwayAndTheDisplayServesOn)
{
    const VirtualDisplay display({640, 480});
    // The lock names the display's server, as every X server's does, and so keeps the number taken.
    const qint64 holder = LockHolder(display.Name());
    ASSERT_GT(holder, 0) << "no lock names the server of " << display.Name().toStdString();
    EXPECT_NE(holder, QCoreApplication::applicationPid());

    QProcess other;
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start("Xvfb", {display.Name(), "-nolisten", "tcp"});
    ASSERT_TRUE(other.waitForFinished(10'000));
    EXPECT_NE(other.exitCode(), 0);
    EXPECT_TRUE(other.readAll().contains("already active")) << "the other server did not keep off for the lock";

    EXPECT_EQ(LockHolder(display.Name()), holder);
    QLocalSocket client;
    client.connectToServer("/tmp/.X11-unix/X" + display.Name().mid(1));
    EXPECT_TRUE(client.waitForConnected(5000)) << client.errorString().toStdString();
}

TEST(Peers, TwoOfEachKindRunAtOnceAndEachAnswersAtThePortItReports)
{
    BlobStore blobs[2];
    IdentityServer identities[2];
    const DevServer servers[2];
    std::set<int> ports;
    for (auto& store : blobs) {
        ports.insert(store.SignedContainer("peers", "r").port());
        // Signed with this store's own key, which no other store takes.
        EXPECT_EQ(store.Read("peers", "absent"), std::nullopt);
    }
    for (const auto& identity : identities) {
        ports.insert(identity.Url().port());
        const QByteArray form = "grant_type=password&client_id=peers&username=" + Encoded(identity.Username())
                                + "&password=" + Encoded(identity.Password())
                                + "&client_secret=" + Encoded(identity.ClientSecret());
        // This server's own user, password and secret, which no other identity server takes.
        EXPECT_EQ(SendPlain(quint16(identity.Url().port()), "POST", "/connect/token",
                            {{"Content-Type", "application/x-www-form-urlencoded"}}, form)
                      .Status,
                  200);
    }
    for (const auto& server : servers) {
        ports.insert(server.Url().port());
        EXPECT_EQ(SendPlain(quint16(server.Url().port()), "GET", "/api/projects/CheckConnection").Status, 401);
    }
    EXPECT_EQ(ports.size(), 6U);
}

TEST(Peers, ARestartKeepsTheAddressThoughAnotherAsksForItWhileNoServerRuns)
{
    DevServer server;
    const QUrl address = server.Url();
    QTcpServer other;
    QTcpSocket early;
    server.Restart([&] {
        other.listen(QHostAddress::LocalHost, quint16(address.port()));
        early.connectToHost(QHostAddress::LocalHost, quint16(address.port()));
        early.waitForConnected(5000);
        early.write("GET /api/projects/CheckConnection HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        early.waitForBytesWritten(5000);
    });
    EXPECT_FALSE(other.isListening());
    EXPECT_EQ(server.Url(), address);
    // What was sent while no server ran has waited for this one.
    ASSERT_TRUE(early.waitForReadyRead(5000)) << early.errorString().toStdString();
    EXPECT_TRUE(early.readAll().startsWith("HTTP/1.1 401"));
    EXPECT_EQ(SendPlain(quint16(address.port()), "GET", "/api/projects/CheckConnection").Status, 401);
}

TEST(Peers, AnUnreachableAddressRefusesAndNothingElseTakesIt)
{
    const HeldPort nowhere(HeldPort::Refusing);
    QTcpServer other;
    EXPECT_FALSE(other.listen(QHostAddress::LocalHost, nowhere.Port()));
    EXPECT_THROW(SendPlain(nowhere.Port(), "GET", "/"), Error);
}

} // namespace Vontarel::Testing
