#include "Controls/Popups/PopupStack.h"
#include "Core/Text.h"
#include "ShellFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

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

TEST_F(Sync, LogoutLetsASaveOnTheWireEndUnderItsUserBeforeItSignsOut)
{
    Start();
    SignIn();
    const auto project = OpenProject();
    server.AddFault({"PUT", "/api/tasks/UpdateTask/*", Fault::Hang});
    auto task = std::make_shared<Models::Task>(*project->Worklist->first());
    task->TaskStatus = task->TaskStatus == TaskStatus::Complete ? TaskStatus::InProgress : TaskStatus::Complete;
    auto save = app->Context().Facade().Tasks().UpdateAsync(task, false);
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return server.Hanging() == 1; }));

    ChooseFromMenu(AppResources::MenuItemLogout());
    app->Ui().Get(AppResources::LabelSyncingPleaseWait());
    const QPointer<Controls::PopupPage> busy(app->Shell().Popups().Top());
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return busy && busy->opacity() == 1; }));
    app->Ui().Screenshot("shell-logout-waits-for-a-save");
    EXPECT_TRUE(app->Context().SignIn().GetAuthToken());

    server.ClearFaults();
    server.Release();
    EXPECT_TRUE(Await(std::move(save)));
    app->Ui().Get(AppResources::ButtonLogin());
    EXPECT_FALSE(app->Context().SignIn().GetAuthToken());
    EXPECT_EQ(app->Context().SignIn().GetPendingSyncCount(), 0);
    const QJsonArray requests = server.Requests();
    const auto put = std::find_if(requests.begin(), requests.end(), [](const QJsonValue& request) {
        return request["path"].toString().startsWith("/api/tasks/UpdateTask/");
    });
    ASSERT_NE(put, requests.end());
    EXPECT_EQ(QJsonDocument::fromJson(put->toObject()["body"].toString().toUtf8())["TaskStatus"].toInt(),
              int(task->TaskStatus));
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
