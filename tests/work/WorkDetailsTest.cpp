/*
 * Checks who may edit a task, and how the task details view model saves, stamps, queues or takes
 * back a change. The rights are tried directly on hand-built users and companies. The other tests
 * open a project through the fixture and lay a view model over one of its tasks. Test, records and
 * view model hold the same task object, so its fields show at once what a change left behind.
 * Requests are cleared just before an action, so the PUTs counted afterwards belong to that
 * action.
 */
#include "Client/CompaniesClient.h"
#include "Converters/NumberText.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Models/Roles.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "ViewModels/Work/TaskRights.h"
#include "ViewModels/Work/WorkDetailsViewModel.h"
#include "ViewModels/Work/WorkViewModel.h"
#include "support/Printers.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Converters::IssueEditor;
using Converters::ParentEntityType;
using Messaging::EntityAddedMessage;
using Messaging::EntityUpdatedMessage;
using Resx::AppResources;
using ViewModels::EditOutcome;
using ViewModels::WorkDetailsViewModel;
namespace MessageIds = Messaging::MessageIds;

const QString Sam = QStringLiteral("sam.okafor@northbridge.example");
const QString Prestart = QStringLiteral("Pre-start checks before first run");

// Each case differs from a neighbour in one condition, so a failing case points to the rule that
// broke. CanEditTask and CanEditTableDescription get the same input and may answer differently: a
// guest's own task gives true for the first and false for the second.
TEST(TaskRights, TheStatusAndCellsGoToTheAssigneeOrASharingColleagueTheDescriptionsOnlyToTheColleague)
{
    // The three companies differ by one property each: "closed" keeps Id 7 but does not share, and
    // "other" shares but has Id 8. The user below belongs to company 7, so only "sharing" meets
    // both conditions.
    auto sharing = std::make_shared<Company>();
    sharing->Id = 7;
    sharing->ShareIssueTaskAssignments = true;
    auto closed = std::make_shared<Company>(*sharing);
    closed->ShareIssueTaskAssignments = false;
    auto other = std::make_shared<Company>(*sharing);
    other->Id = 8;
    // The Id is "me", so an assignee of "me" makes the task the user's own, and any other assignee
    // has to be found through the colleagues.
    const auto user = [](const QString& role) {
        auto user = std::make_shared<ApplicationUser>();
        user->Id = "me";
        user->Role = role;
        user->CompanyModelId = 7;
        return user;
    };
    struct Case
    {
        const char* Name;
        QString Role;
        QString Assignee;
        QList<std::shared_ptr<Company>> Companies;
        QStringList Colleagues;
        // The answers expected from CanEditTask and CanEditTableDescription, in that order.
        bool Task, Description;
    };
    const QString guest = Roles::Guest;
    const QString privileged = Roles::PrivilegedGuest;
    // Traced for the guest whose company does not share: the company's Id 7 matches the user's and
    // "lee" is among the colleagues, yet the sharing flag is off, so both answers are false. In
    // the last case the empty assignee does occur in the colleague list, and still a task of
    // nobody's gives a guest no right.
    const Case cases[] = {
        {"an account admin", Roles::AccountAdmin, "someone", {}, {}, true, true},
        {"a user, of a task of nobody's", Roles::User, "", {}, {}, true, true},
        {"a user of no known role", "", "someone", {sharing}, {"someone"}, true, false},
        {"a guest who is the assignee", guest, "me", {}, {}, true, false},
        {"a privileged guest who is the assignee", privileged, "me", {sharing}, {}, true, false},
        {"a guest whose sharing company holds the assignee", guest, "lee", {sharing}, {"lee"}, true, true},
        {"a privileged guest, the same", privileged, "lee", {sharing}, {"lee"}, true, true},
        {"a guest whose company does not share", guest, "lee", {closed}, {"lee"}, false, false},
        {"a guest whose company is not among the account's", guest, "lee", {other}, {"lee"}, false, false},
        {"a guest whose company does not hold the assignee", guest, "lee", {sharing}, {"kim"}, false, false},
        {"a guest, of a task of nobody's", guest, "", {sharing}, {""}, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        const IssueEditor editor{user(each.Role), each.Companies, each.Colleagues};
        EXPECT_EQ(ViewModels::CanEditTask(editor, each.Assignee), each.Task);
        EXPECT_EQ(ViewModels::CanEditTableDescription(editor, each.Assignee), each.Description);
    }
    // Without a user there are no rights, even where company and colleagues would grant them to a
    // guest.
    const IssueEditor nobody{nullptr, {sharing}, {"lee"}};
    EXPECT_FALSE(ViewModels::CanEditTask(nobody, "lee"));
    EXPECT_FALSE(ViewModels::CanEditTableDescription(nobody, "lee"));
}

class WorkDetailsTest : public ProjectsTest
{
protected:
    // A derived fixture passes another email to run the same set-up as a different user.
    explicit WorkDetailsTest(const QString& email = Sam)
        : ProjectsTest(email)
    {
        Open();
        StoreCompanies();
    }

    /// The hospital's first chiller's pre-start checks: in progress, with a checklist, a note and a photo.
    std::shared_ptr<Task> PrestartTask()
    {
        // The description alone does not settle the choice: the task must also have a table,
        // because tests below read Tables()[0]. Tables is optional, so it is tested before it is
        // dereferenced.
        for (const auto& task : *records->Project()->Worklist)
            if (task->TaskDescription == Prestart && task->Tables && !task->Tables->isEmpty())
                return task;
        // Throwing ends the test here; a null task would be dereferenced by the callers.
        throw Error("No pre-start task with a table.");
    }

    // Narrowed to the task's id, so saves of other tasks are not counted.
    QJsonArray Puts(const std::shared_ptr<Task>& task) const
    {
        return Requests("PUT", QString("UpdateTask/%1").arg(task->Id));
    }

    /// The tasks announced as updated, in order.
    QList<std::shared_ptr<Task>> updates;
    // Stands for this fixture as receiver of the hub's messages. It is declared after the list, so
    // it is destroyed before the list that the handler appends to.
    QObject subscriber;

    // Records only what is sent after the call, so a test calls it before the change it watches.
    // The list holds shared pointers: comparing it with QList{task} demands exactly one
    // announcement, and of that very object.
    void FollowUpdates()
    {
        context->Hub().Subscribe<EntityUpdatedMessage, std::shared_ptr<Task>>(
            &subscriber, MessageIds::TaskUpdated, [this](const std::shared_ptr<Task>& task) { updates.append(task); });
    }
};

TEST_F(WorkDetailsTest, TheFieldsShowTheTaskAsStoredAndTheTablesStandByPosition)
{
    const auto task = PrestartTask();
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");
    // Stays attached to the model for the whole test and aborts the run as soon as the model
    // breaks the contract of QAbstractItemModel.
    QAbstractItemModelTester tester(details.Rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(details.Title(), "CH-1");
    EXPECT_EQ(details.Category(), "Pre-Functional");
    EXPECT_EQ(details.Description(), Prestart);
    EXPECT_EQ(details.Status(), "In Progress");
    EXPECT_EQ(details.StatusText(), AppResources::TaskStatusInProgress());
    const auto& dates = context->Dates();
    // The whole map is compared, so a missing or surplus row fails too. LastEdit and DateCompleted
    // are optional and show as empty text when unset; LastEdit is the one date in the long format.
    const QMap<QString, QString> expected{
        {"AssignedTo", task->AssignedToEmail},
        {"DueDate", dates.ShortFormatedDateTime(task->DueDate)},
        {"Hours", Converters::FormatNumber(task->Hours)},
        {"EnteredBy", task->EnteredByEmail},
        {"DateEntered", dates.ShortFormatedDateTime(task->EnteredDate)},
        {"LastEditBy", task->LastEditByEmail},
        {"LastEdit", task->LastEdit ? dates.LongFormatedDateTime(*task->LastEdit) : QString()},
        {"CompletedBy", task->MarkedCompleteByEmail},
        {"DateCompleted", task->DateCompleted ? dates.ShortFormatedDateTime(*task->DateCompleted) : QString()},
    };
    EXPECT_EQ(ShownRows(*details.Rows()), expected);
    EXPECT_FALSE(task->DateCompleted);
    EXPECT_EQ(details.CompletedDate(), "");
    ASSERT_EQ(details.Tables().size(), 1);
    // The view model must wrap the task's own table object, since edits have to reach the shared
    // record.
    EXPECT_EQ(details.Tables()[0]->Table(), task->Tables->first());
    EXPECT_TRUE(details.Tables()[0]->CanEdit());

    // Tables by their positions, equal ones as the task holds them; none without tables.
    auto copy = std::make_shared<Task>(*task);
    // Gives the copy a new, empty list; the stored task keeps its tables.
    copy->Tables.emplace();
    for (const int position : {2, 0, 1, 0}) {
        auto table = std::make_shared<Table>();
        // The id is taken before the append, so it counts up from 500 in the order of insertion.
        table->Id = 500 + int(copy->Tables->size());
        table->Position = position;
        copy->Tables->append(table);
    }
    WorkDetailsViewModel ordered(Screen(), records, copy, "CH-1");
    QList<int> ids;
    for (const auto* table : ordered.Tables())
        ids.append(table->Table()->Id);
    // Positions 2, 0, 1, 0 belong to ids 500, 501, 502, 503. Sorted by position, 501 and 503 share
    // position 0 and keep their order, then come 502 and 500. An unstable sort could swap the
    // first two.
    EXPECT_EQ(ids, (QList{501, 503, 502, 500}));
    // A task with no list at all must give no tables, just as an empty list would.
    copy->Tables.reset();
    EXPECT_TRUE(WorkDetailsViewModel(Screen(), records, copy, "CH-1").Tables().isEmpty());
}

TEST_F(WorkDetailsTest, AStatusChangeIsSavedThenStampedAndSavedAgainAndTheGroupsFollowIt)
{
    const auto task = PrestartTask();
    FollowUpdates();
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");
    // Built before the change, so its groups have to follow the update rather than read the
    // finished status when they are created.
    ViewModels::WorkViewModel work(Screen(), records, ParentEntityType::Project, nullptr, nullptr);
    QSignalSpy changed(&details, &WorkDetailsViewModel::recordChanged);
    server.ClearRequests();

    // The current status again sends nothing.
    dialogs.Answer(QString("In Progress"));
    // The answer is given beforehand because EditAsync asks for it while it runs. Choosing the
    // stored status ends as Unchanged, with neither a request nor an announcement.
    EXPECT_EQ(Await(details.EditAsync("Status")), EditOutcome::Unchanged);
    EXPECT_EQ(dialogs.Offered.last(), (QStringList{"Complete", "In Progress", "Not Started"}));
    EXPECT_TRUE(Puts(task).isEmpty());
    EXPECT_TRUE(updates.isEmpty());

    dialogs.Answer(QString("Complete"));
    EXPECT_EQ(Await(details.EditAsync("Status")), EditOutcome::Saved);
    EXPECT_EQ(task->TaskStatus, TaskStatus::Complete);
    const auto puts = Puts(task);
    // The first PUT carries the new status, the second the stamp of who edited. The second repeats
    // the status, so it does not undo the first.
    ASSERT_EQ(puts.size(), 2);
    EXPECT_EQ(Body(puts[0])["TaskStatus"].toInt(), int(TaskStatus::Complete));
    EXPECT_EQ(Body(puts[1])["TaskStatus"].toInt(), int(TaskStatus::Complete));
    EXPECT_EQ(Body(puts[1])["LastEditByEmail"].toString(), Sam);
    EXPECT_EQ(Body(puts[1])["LastEditById"].toString(), context->SignIn().GetUserInfo()->Id);
    EXPECT_EQ(task->LastEditByEmail, Sam);
    ASSERT_TRUE(task->LastEdit);
    EXPECT_LE(DateTime::UtcNow().Ticks() - task->LastEdit->Ticks(), 600'000'000); // within a minute
    EXPECT_EQ(task->MarkedCompleteByEmail, Sam);
    // Two saves, but one announcement.
    EXPECT_EQ(updates, QList{task});
    // At least one signal is required, not an exact number, as the change is saved in two steps.
    EXPECT_GE(changed.size(), 1);
    EXPECT_EQ(details.StatusText(), AppResources::TaskStatusComplete());
    EXPECT_EQ(ShownRows(*details.Rows())["LastEditBy"], Sam);
    EXPECT_FALSE(ShownRows(*details.Rows())["DateCompleted"].isEmpty());

    // Every group that holds the task counts its hours as done now.
    for (const auto* group : work.Groups())
        if (group->Holds(*task))
            EXPECT_EQ(group->CompletedHours(), ViewModels::WorkViewItem::CompletedShare(group->Tasks()));
}

TEST_F(WorkDetailsTest, AStatusChangedOfflineIsKeptOnTheDeviceAndReachesTheServerWithTheSync)
{
    const auto task = PrestartTask();
    FollowUpdates();
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");
    // Goes offline only after the view model is built, so the status change is what meets the
    // missing connection.
    server.SetOffline(true);
    // Offline counts as Saved, because the device keeps the change; a refused sign-in in the next
    // test gives Queued instead.
    EXPECT_EQ(Await(details.SetStatusAsync(TaskStatus::NotStarted)), EditOutcome::Saved);
    EXPECT_EQ(task->TaskStatus, TaskStatus::NotStarted);
    EXPECT_EQ(updates, QList{task});
    EXPECT_GT(context->Store().GetPendingSyncCount(projectId), 0);

    server.SetOffline(false);
    server.ClearRequests();
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    const auto puts = Puts(task);
    // The number of PUTs is left open. What counts is that the last one carries both the final
    // status and the stamp, since it decides what the server ends up with.
    ASSERT_FALSE(puts.isEmpty());
    EXPECT_EQ(Body(puts.last())["TaskStatus"].toInt(), int(TaskStatus::NotStarted));
    EXPECT_EQ(Body(puts.last())["LastEditByEmail"].toString(), Sam);
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 0);
}

TEST_F(WorkDetailsTest, ARefusedSignInKeepsTheQueuedStatusAndIsReportedOnce)
{
    const auto task = PrestartTask();
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");
    server.ExpireTokens();
    server.ClearRequests();
    // Two changes in a row are both kept on the task, but they leave one pending entry, one
    // message and one visit to the login page. A second report would interrupt the user again for
    // the same cause.
    EXPECT_EQ(Await(details.SetStatusAsync(TaskStatus::Complete)), EditOutcome::Queued);
    EXPECT_EQ(Await(details.SetStatusAsync(TaskStatus::NotStarted)), EditOutcome::Queued);
    EXPECT_EQ(task->TaskStatus, TaskStatus::NotStarted);
    EXPECT_EQ(details.Status(), "Not Started");
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelNotAuthorized()});
    EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 1);
}

TEST_F(WorkDetailsTest, AStatusTheServerTookStandsWhenOnlyItsStampIsRefused)
{
    const auto task = PrestartTask();
    FollowUpdates();
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");
    // The user is signed out while the status is on its way: the server takes it, and the stamp finds nobody.
    server.AddFault({"PUT", "/api/tasks/UpdateTask/*", Fault::Hang});
    server.ClearRequests();
    // Not awaited here: the request hangs at the server until Release, so waiting for the result
    // now would block the test.
    auto saving = details.SetStatusAsync(TaskStatus::NotStarted);
    // The sign-out must wait until the request has arrived. Signing out earlier would refuse the
    // status itself and not just its stamp.
    ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == 1; }));
    Await(context->SignIn().ClearAuthInfo());
    server.Release();

    EXPECT_EQ(Await(std::move(saving)), EditOutcome::Saved);
    const auto puts = Puts(task);
    ASSERT_EQ(puts.size(), 1) << "the stamp went nowhere";
    EXPECT_EQ(Body(puts[0])["TaskStatus"].toInt(), int(TaskStatus::NotStarted));
    // The server holds the new status, so taking it back locally would make the two differ. The
    // failed stamp shows only in the message and the login page.
    EXPECT_EQ(task->TaskStatus, TaskStatus::NotStarted);
    EXPECT_EQ(details.Status(), "Not Started");
    EXPECT_EQ(task->LastEditByEmail, Sam) << "the stamp the server took";
    EXPECT_EQ(updates, QList{task});
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelNotAuthorized()});
    EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
}

TEST_F(WorkDetailsTest, ARefusedStatusPutsTheStatusAndTheStampsBackAndIsNotAnnounced)
{
    // A task that neither the server nor the store knows: nobody keeps its change.
    auto task = std::make_shared<Task>(*PrestartTask());
    // The new id sets the copy apart from the task it came from, which the server does know.
    task->Id = 990401;
    // The copied lists refer to the original's notes, files and tables, so the copy drops them.
    task->Notes.reset();
    task->Files.reset();
    task->Tables.reset();
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Task>>(MessageIds::TaskAdded, task);
    // A copy by value: the view model changes the task in place, so a second pointer would show
    // the changed fields and prove nothing.
    const Task before = *task;
    FollowUpdates();
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");

    // Restored means that the change was kept nowhere, so the status, the stamps and the
    // completion date all return to their former values and no listener hears of it.
    EXPECT_EQ(Await(details.SetStatusAsync(TaskStatus::Complete)), EditOutcome::Restored);
    EXPECT_EQ(task->TaskStatus, TaskStatus::InProgress);
    EXPECT_EQ(task->LastEdit, before.LastEdit);
    EXPECT_EQ(task->DateCompleted, before.DateCompleted);
    EXPECT_TRUE(ViewModels::SameOwnValues(*task, before));
    EXPECT_EQ(details.Status(), "In Progress");
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::ErrorChangeNotSaved()});
    EXPECT_TRUE(updates.isEmpty());
}

TEST_F(WorkDetailsTest, AKeptTableEditStampsTheTaskAndSavesItOnce)
{
    const auto task = PrestartTask();
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");
    QSignalSpy changed(&details, &WorkDetailsViewModel::recordChanged);
    server.ClearRequests();
    // Raises the table's signal by hand, so no table is saved and the stamp is the only thing
    // sent: one PUT, where a status change needs two.
    emit details.Tables()[0]->edited();
    // The signal returns no result to await, so the test waits for both effects, the request and
    // recordChanged.
    ASSERT_TRUE(WaitUntil([&] { return Puts(task).size() == 1 && changed.size() == 1; }));
    EXPECT_EQ(Body(Puts(task)[0])["LastEditByEmail"].toString(), Sam);
    EXPECT_EQ(ShownRows(*details.Rows())["LastEditBy"], Sam);
}

TEST_F(WorkDetailsTest, AStampRefusedAfterAKeptTableEditIsReportedOnceAndGoesBack)
{
    const auto task = PrestartTask();
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");
    auto* table = details.Tables()[0];
    // Taken before the edit, to show later that the stamp went back to exactly these values.
    const auto lastEdit = task->LastEdit;
    const QString lastEditBy = task->LastEditByEmail;
    // The user is signed out while the description is on its way: the server takes it, and the stamp finds nobody.
    server.AddFault({"PUT", "/api/tables/UpdateTable/*", Fault::Hang});
    server.ClearRequests();
    auto saving = table->SetDescriptionAsync("Checked with the site manager");
    ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == 1; }));
    Await(context->SignIn().ClearAuthInfo());
    server.Release();

    EXPECT_EQ(Await(std::move(saving)), EditOutcome::Saved);
    // The awaited result covers the table alone. The task's stamp follows on its own, so its
    // refusal is awaited through the login page.
    ASSERT_TRUE(WaitUntil([&] { return navigator.Count(App::Pages::Login) == 1; }));
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelNotAuthorized()});
    EXPECT_TRUE(Puts(task).isEmpty());
    EXPECT_EQ(task->LastEdit, lastEdit) << "a stamp stored nowhere goes back";
    EXPECT_EQ(task->LastEditByEmail, lastEditBy);
    // Only the stamp is taken back; the description was accepted by the server and stays.
    EXPECT_EQ(table->Description(), "Checked with the site manager");
}

TEST_F(WorkDetailsTest, AddIssueAndAddNoteOpenTheirFormsWithTheTaskAsParent)
{
    const auto task = PrestartTask();
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");
    EXPECT_TRUE(details.CanAddIssue());
    details.addIssue();
    details.addNote();
    ASSERT_EQ(navigator.Pages.size(), 2);
    const QStringList pages{navigator.Pages[0].Page, navigator.Pages[1].Page};
    EXPECT_EQ(pages, (QStringList{App::Pages::AddIssue, App::Pages::AddNote}));
    // Both forms get the same inputs. The task and the records are passed as shared pointers and
    // compared by identity, so a form works on the open project and not on a copy.
    for (const auto& opened : navigator.Pages) {
        EXPECT_EQ(opened.Inputs["parentType"].toInt(), int(ParentEntityType::Task));
        EXPECT_EQ(opened.Inputs["task"].value<std::shared_ptr<Task>>(), task);
        EXPECT_EQ(opened.Inputs["project"].value<std::shared_ptr<ViewModels::ProjectRecords>>(), records);
    }
    EXPECT_TRUE(log.Contains(QString("Add issue button clicked on task %1.").arg(task->Id)));
    EXPECT_TRUE(log.Contains(QString("Add note button clicked on task %1.").arg(task->Id)));
}

/// Kim, a plain guest of Ardent Controls, whose company shares assignments.
class GuestWorkDetailsTest : public WorkDetailsTest
{
protected:
    GuestWorkDetailsTest()
        : WorkDetailsTest("kim.tanaka@ardentcontrols.example")
    {
    }
};

TEST_F(GuestWorkDetailsTest, AGuestChangesOnlyTheStatusOfWorkOfTheirOwnOrTheirColleaguesAndAddsNoIssue)
{
    const auto task = PrestartTask(); // Sam's, of another company
    WorkDetailsViewModel details(Screen(), records, task, "CH-1");
    EXPECT_FALSE(details.CanAddIssue());
    EXPECT_FALSE(details.CanEditStatus());
    EXPECT_FALSE(details.Tables()[0]->CanEdit());
    server.ClearRequests();
    // The refused edit opens no editor, so this answer stays unused and serves the permitted edit
    // further down.
    dialogs.Answer(QString("Complete"));
    EXPECT_EQ(Await(details.EditAsync("Status")), EditOutcome::Unchanged);
    EXPECT_TRUE(dialogs.Editors.isEmpty());
    EXPECT_EQ(task->TaskStatus, TaskStatus::InProgress);
    EXPECT_TRUE(Puts(task).isEmpty());

    // Once it is Kim's, the same task is hers to change.
    task->AssignedToId = context->SignIn().GetUserInfo()->Id;
    // Built anew after the assignee changed. Only the assignee's id was set, so it is the id that
    // makes the task the guest's own, not the email.
    WorkDetailsViewModel own(Screen(), records, task, "CH-1");
    EXPECT_TRUE(own.CanEditStatus());
    EXPECT_TRUE(own.Tables()[0]->CanEdit());
    EXPECT_EQ(Await(own.EditAsync("Status")), EditOutcome::Saved);
    // Nothing was sent before, so both PUTs, status and stamp, come from this edit.
    EXPECT_EQ(Puts(task).size(), 2);
}

} // namespace
} // namespace Vontarel::Testing
