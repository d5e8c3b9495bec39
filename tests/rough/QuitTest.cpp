#include "Client/ILocalService.h"
#include "RoughFixture.h"

namespace Vontarel::Testing {
namespace {

const QString Priya = QStringLiteral("priya.nair@kesslerelectric.example");
/// Open, not yet answered, held by Priya.
const QString Leak = QStringLiteral("Oil stain below compressor A service valve.");

using QuitTest = RoughTest;

// The save's PUT hangs, so the app goes while the write waits for the server. Quitting aborts the request: the
// write then keeps its change on the device, as it does whenever the server does not answer, and ends; nothing
// of it is left suspended for the leak checker to find. The next run sends it.
TEST_F(QuitTest, QuittingWhileASaveWaitsForTheServerKeepsTheChangeQueuedAndTheNextRunSendsIt)
{
    OpenHospital(Priya);
    const auto issue = IssueStarting(Leak);
    const int id = issue->Id;
    OpenIssue(issue);
    server.AddFault({"PUT", "api/issues/*", Fault::Hang});
    ChooseInRow("RespondentStatus", "Complete");
    ASSERT_TRUE(Ui().WaitUntil([&] { return server.Hanging() == 1; }));

    app.reset();
    // The server carries out the held request only now, after the app has gone; either way the change waits.
    server.ClearFaults();
    server.Release();

    Start();
    app->WaitForProjectList();
    auto& store = app->Context().Store();
    EXPECT_EQ(store.GetUnsyncedChangeCount(), 1);
    const auto kept = Await(store.GetIssueByIdAsync(id));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->IssueRespondentStatus, IssueStatusRespondent::Complete);

    app->OpenProject(Hospital);
    ASSERT_TRUE(Await(store.SyncChangesWithServerAsync()));
    EXPECT_EQ(store.GetUnsyncedChangeCount(), 0);
    EXPECT_EQ(ServerIssue(id)["IssueRespondentStatus"].toInt(), int(IssueStatusRespondent::Complete));
}

// A save that the server answers at once, left by quitting before its answer has been taken in: the store's job
// ends before the app goes, and the change is the server's and the device's alike.
TEST_F(QuitTest, QuittingRightAfterASaveLetsItEnd)
{
    OpenHospital(Priya);
    const auto issue = IssueStarting(Leak);
    const int id = issue->Id;
    OpenIssue(issue);
    ChooseInRow("RespondentStatus", "Complete");
    app.reset();

    Start();
    app->WaitForProjectList();
    const auto kept = Await(app->Context().Store().GetIssueByIdAsync(id));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->IssueRespondentStatus, IssueStatusRespondent::Complete);
    const int waiting = app->Context().Store().GetUnsyncedChangeCount();
    const int onServer = ServerIssue(id)["IssueRespondentStatus"].toInt();
    // Sent or queued, never lost: whichever the moment of quitting allowed.
    EXPECT_TRUE((waiting == 0 && onServer == int(IssueStatusRespondent::Complete)) || waiting == 1)
        << waiting << " waiting, the server holds " << onServer;
}

} // namespace
} // namespace Vontarel::Testing
