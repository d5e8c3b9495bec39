#include "Core/Text.h"
#include "ShellFixture.h"

using namespace std::chrono_literals;

namespace Vontarel::Testing {
namespace {

using Sync = ShellTest;

TEST_F(Sync, LogoutWaitsForTheTickToSendTheChangeAndTheBadgeFollows)
{
    Start();
    SignIn();
    const auto project = OpenProject();
    EXPECT_FALSE(BadgeShown());
    ChangeTaskOffline(*project);
    app->Ui().Get(Badge(1));

    app->Tap(Badge(1));
    app->Dismiss(Format(AppResources::LabelPendingChange(), 1));

    ChooseFromMenu(AppResources::MenuItemLogout());
    app->Dismiss(AppResources::LabelLogoutNotAllowed());
    EXPECT_TRUE(app->Context().SignIn().GetAuthToken());
    app->WaitForProjectList();

    // Back on the network, the next tick sends the change; the test does not wait five minutes for it.
    server.SetOffline(false);
    app->Shell().SyncTick().start(100ms);
    EXPECT_TRUE(app->Ui().WaitUntil([&] { return !BadgeShown(); }));
    EXPECT_EQ(app->Context().SignIn().GetPendingSyncCount(), 0);

    ChooseFromMenu(AppResources::MenuItemLogout());
    app->Ui().Get(AppResources::ButtonLogin());
    EXPECT_FALSE(app->Context().SignIn().GetAuthToken());
}

TEST_F(Sync, TheBadgeKeepsItsCountAcrossARestart)
{
    Start();
    SignIn();
    ChangeTaskOffline(*OpenProject());
    app->Ui().Get(Badge(1));
    Restart();
    app->Ui().Get(Badge(1));
}

} // namespace
} // namespace Vontarel::Testing
