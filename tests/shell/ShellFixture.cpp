/*
 * Drives the app through the steps the shell tests share. The tests start the app and sign in
 * first; OpenProject then downloads a project, and ChangeTaskOffline alters a task of it.
 */
#include "ShellFixture.h"

#include "Client/TasksClient.h"
#include "Controls/Popups/PopupStack.h"

namespace Vontarel::Testing {

void ShellTest::Start(AppSettings settings)
{
    app = std::make_unique<AppDriver>(device, server, settings);
}

void ShellTest::Restart(AppSettings settings)
{
    // The old app ends first; assigning over it would build the new one while the old still runs
    // on the device.
    app.reset();
    Start(settings);
}

void ShellTest::ChooseFromMenu(const QString& entry)
{
    app->Tap(AppResources::TitleMainMenu());
    app->Tap(entry);
}

std::shared_ptr<Models::Project> ShellTest::OpenProject()
{
    auto& projects = app->Context().Facade().Projects();
    const auto list = Await(projects.GetProjectListAsync());
    EXPECT_FALSE(list.isEmpty());
    auto project = Await(projects.GetProjectAsync(list.first()->Id));
    EXPECT_TRUE(project && project->Worklist && !project->Worklist->isEmpty());
    Await(projects.StoreForLocalUseAsync(project));
    app->Context().Project().SetProjectId(project->Id);
    return project;
}

void ShellTest::ChangeTaskOffline(const Models::Project& project)
{
    // The server stays offline afterwards; a test that needs it again calls SetOffline(false).
    server.SetOffline(true);
    auto task = std::make_shared<Models::Task>(*project.Worklist->first());
    // Complete becomes InProgress and any other status Complete, so there is always a change to
    // send.
    task->TaskStatus = task->TaskStatus == TaskStatus::Complete ? TaskStatus::InProgress : TaskStatus::Complete;
    EXPECT_TRUE(Await(app->Context().Facade().Tasks().UpdateAsync(task, false)));
    // The store tells the user that the change waits on the device; Yes keeps telling.
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return app->Shows(AppResources::ErrorAddingToServer()); }));
    // Turns null when this popup is destroyed, so the wait below is for this very prompt.
    const QPointer<Controls::PopupPage> prompt(app->Shell().Popups().Top());
    app->Tap(AppResources::ButtonYes());
    ASSERT_TRUE(app->Ui().WaitUntil([&] { return prompt.isNull(); }));
}

QString ShellTest::Badge(int count)
{
    return QString::number(count) + ' '
           + (count == 1 ? AppResources::LabelUnsyncedChange() : AppResources::LabelUnsyncedChanges());
}

bool ShellTest::BadgeShown() const
{
    QList<QQuickItem*> items;
    // Tries both captions with 1 to 9; a count of 10 is not looked for.
    for (const QString& caption : {AppResources::LabelUnsyncedChange(), AppResources::LabelUnsyncedChanges()})
        for (int count = 1; count < 10; ++count)
            items += app->Ui().FindAll(QString::number(count) + ' ' + caption);
    return !items.isEmpty();
}

} // namespace Vontarel::Testing
