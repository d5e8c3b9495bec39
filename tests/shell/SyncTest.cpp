/*
 * Drives the app's own screens against a test server that can be taken offline or hold a request,
 * and checks what an unsent change does to the log-out, the badge and the offline notice. Each
 * test starts the app, signs in and opens a project, then makes a change and follows it on the
 * screen, in the pending count or in the requests the server recorded. A fault has to be set
 * before the change it is to catch, and a held request released before the log-out can reach the
 * login page.
 */
#include "Controls/Popups/PopupStack.h"
#include "Core/Text.h"
#include "ShellFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

    // The queued change makes the log-out refuse: a notice comes up and the token is kept. The
    // same choice further down succeeds once the count is back to 0.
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
    // The edit is made on a copy, so the project's own record keeps its old status. The status is
    // flipped, Complete to InProgress and any other to Complete, so what is sent differs from what
    // the task had.
    auto task = std::make_shared<Models::Task>(*project->Worklist->first());
    task->TaskStatus = task->TaskStatus == TaskStatus::Complete ? TaskStatus::InProgress : TaskStatus::Complete;
    // The save is not awaited here: its answer is held by the server until Release, so waiting now
    // would never get to the log-out.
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
    // An assertion, not an expectation: without a match the iterator is the end of the array and
    // must not be dereferenced below.
    ASSERT_NE(put, requests.end());
    EXPECT_EQ(QJsonDocument::fromJson(put->toObject()["body"].toString().toUtf8())["TaskStatus"].toInt(),
              int(task->TaskStatus));
}

TEST_F(Sync, LogoutWaitsForBothWritesOfAStatusChangeMadeOnTheDetailsPage)
{
    Start();
    SignIn();
    app->OpenProject("St Aldhelm Hospital");
    app->Tap(AppResources::TitleWork());
    app->Enter(AppResources::PlaceholderFilterWork(), "documentation");
    app->Tap("Documentation " + AppResources::EntityProject());
    app->Tap("Review operation and maintenance manuals");
    app->Ui().Get(AppResources::LabelMarkedCompletedBy());
    const QString bearer = "Bearer " + app->Context().SignIn().GetAuthToken()->AccessToken;
    auto& popups = app->Shell().Popups();

    // The status goes first, and once it is kept the stamp follows: one change of two writes, both of which must
    // reach the server under the user who made it before the log-out signs out. Only the first is held.
    server.ClearRequests();
    server.AddFault({"PUT", "/api/tasks/UpdateTask/*", Fault::Hang});
    app->Tap(AppResources::LabelStatus());
    ASSERT_TRUE(app->Ui().WaitUntil(
        [&] { return popups.Top() && popups.Top()->CurrentState() == Controls::PopupPage::State::Open; }));
    Controls::PopupPage& editor = *popups.Top();
    app->Ui().Tap(app->Ui().Get(editor.property("fieldName").toString(), &editor));
    app->Tap(AppResources::TaskStatusComplete());
    app->Ui().Tap(app->Ui().Get(AppResources::ButtonSave(), &editor));
    // Waiting for the stack to empty as well lets the recording below start from a count of 0 with
    // no editor in it.
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return server.Hanging() == 1 && popups.IsEmpty(); }));

    // From the log-out on, the titles of the popups as each comes up.
    QStringList shown;
    // Declared after the list, so it is destroyed before it, and the connection with it: the
    // handler cannot append to a list that is gone.
    QObject watch;
    // The handler's own variable holds the count at the previous signal, so a title is recorded
    // only when the stack grows: 0 to 1 appends one, 1 to 0 just lowers the variable.
    QObject::connect(&popups, &Controls::PopupStack::countChanged, &watch, [&, open = 0]() mutable {
        if (popups.Count() > open)
            shown.append(popups.Top()->DialogTitle());
        open = popups.Count();
    });
    ChooseFromMenu(AppResources::MenuItemLogout());
    app->Ui().Get(AppResources::LabelSyncingPleaseWait());
    const QPointer<Controls::PopupPage> busy(popups.Top());
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return busy && busy->opacity() == 1; }));
    app->Ui().Screenshot("shell-logout-waits-for-a-status-and-its-stamp");

    server.Release();
    const auto logins = [&] {
        return app->Ui().FindAll([](QQuickItem& item) { return item.inherits("Vontarel::Views::Shell::LoginPage"); });
    };
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return logins().size() == 1; }))
        << "the log-out did not end on the login page";
    // The guarded pointer turns null if this page is destroyed, so the comparison after settling
    // tells the first page from a successor, even one at the same address.
    const QPointer<QQuickItem> login(logins().first());
    ASSERT_TRUE(Settle(server));
    EXPECT_EQ(shown, QStringList{AppResources::TitlePleaseWait()}) << "the log-out only asked the user to wait";
    EXPECT_TRUE(login && logins() == QList<QQuickItem*>{login}) << "another login page took the place of the first";
    EXPECT_FALSE(app->Context().SignIn().GetAuthToken());
    EXPECT_EQ(app->Context().SignIn().GetPendingSyncCount(), 0);
    QList<QJsonObject> puts;
    for (const QJsonValue request : server.Requests())
        if (request["method"] == "PUT" && request["path"].toString().startsWith("/api/tasks/UpdateTask/"))
            puts.append(request.toObject());
    ASSERT_EQ(puts.size(), 2) << "the stamp did not follow the status under the same sign-in";
    const auto sent = [](const QJsonObject& put) { return QJsonDocument::fromJson(put["body"].toString().toUtf8()); };
    EXPECT_EQ(sent(puts[0])["TaskStatus"].toInt(), int(TaskStatus::Complete));
    EXPECT_EQ(sent(puts[1])["LastEditByEmail"].toString(), Alex);
    EXPECT_FALSE(sent(puts[1])["LastEdit"].toString().isEmpty());
    for (const QJsonObject& put : puts)
        EXPECT_EQ(put["headers"]["authorization"].toString(), bearer);
}

// Escape gets the offline notice out of the way and leaves it on; only its No turns it off.
TEST_F(Sync, EscapeClosesTheOfflineNoticeAndOnlyItsNoTurnsItOff)
{
    Start();
    SignIn();
    const auto project = OpenProject();
    server.SetOffline(true);
    // A change of a record that already waits joins the waiting one and tells nothing: each changes another task.
    ASSERT_GE(project->Worklist->size(), 3);
    int changes = 0;
    const auto change = [&] {
        // Takes tasks 0, 1 and 2 in turn, which is why three are required above. The save reports
        // success although the server is offline, since the change is kept on the device.
        auto task = std::make_shared<Models::Task>(*project->Worklist->at(changes++));
        task->TaskDescription += " (checked)";
        EXPECT_TRUE(Await(app->Context().Facade().Tasks().UpdateAsync(task, false)));
    };
    // The prompt is captured before the press so that its going can be seen. An ASSERT in here
    // leaves only the lambda, not the test.
    const auto answer = [&](const std::function<void()>& press) {
        ASSERT_TRUE(app->Ui().WaitUntil([&] { return app->Shows(AppResources::ErrorAddingToServer()); }));
        const QPointer<Controls::PopupPage> prompt(app->Shell().Popups().Top());
        press();
        // The answer is kept once the prompt has gone and the store knows it.
        ASSERT_TRUE(
            app->Ui().WaitUntil([&] { return prompt.isNull() && !app->Context().Project().IsOfflineShowing(); }));
    };

    change();
    answer([&] { app->Ui().Press(Qt::Key_Escape); });
    EXPECT_TRUE(app->Context().UserPreferences().ShowErrorDialog());
    change();
    answer([&] { app->Tap(AppResources::ButtonNo()); });
    EXPECT_FALSE(app->Context().UserPreferences().ShowErrorDialog());
    change();
    app->Ui().Get(Badge(3));
    // The badge shows the third change was counted; settling then gives a notice time to come up
    // before its absence is checked.
    app->Ui().Settle();
    EXPECT_FALSE(app->Shows(AppResources::ErrorAddingToServer()));
}

TEST_F(Sync, TheBadgeKeepsItsCountAcrossARestart)
{
    Start();
    SignIn();
    ChangeTaskOffline(*OpenProject());
    // Seen before the restart, so the second look tests what was kept and not whether the change
    // was queued.
    app->Ui().Get(Badge(1));
    Restart();
    app->Ui().Get(Badge(1));
}

} // namespace
} // namespace Vontarel::Testing
