/*
 * These tests cover the list of single tasks of one category under one project, system or
 * sub-system. A list starts with the tasks handed to it, puts them in order, and then follows the
 * hub's messages: new tasks join if category and parent fit, and rows change or go as their tasks
 * do. The fixture builds a small project with shared records, sends the messages and compares the
 * ids of the rows in the order shown. The last fixture uses the demo project to check that a row
 * survives the change of its task's id in a sync.
 */
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "Themes/Theme.h"
#include "ViewModels/Work/TaskTabViewModel.h"
#include "ViewModels/Work/WorkListViewModel.h"
#include "support/Printers.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Converters::ParentEntityType;
using Messaging::EntityAddedMessage;
using Messaging::EntityDeletedMessage;
using Messaging::EntityUpdatedMessage;
using Resx::AppResources;
using Themes::Theme;
using ViewModels::WorkListItem;
using ViewModels::WorkListViewModel;
namespace MessageIds = Messaging::MessageIds;

// The defaults place a task in the fixture's project 900 and system 5 with no sub-system. A 0
// means no parent of that kind.
std::shared_ptr<Task> MakeTask(int id, QString category, int position, int projectId = 900, int systemId = 5,
                               int subSystemId = 0)
{
    auto task = std::make_shared<Task>();
    task->Id = id;
    task->TaskCategory = std::move(category);
    task->Position = position;
    task->ProjectId = projectId;
    task->SystemId = systemId;
    task->SubSystemId = subSystemId;
    task->TaskDescription = QString("Task %1").arg(id);
    return task;
}

// Keeps the order of the tasks, so a comparison checks the sorting as well as the contents.
QList<int> Ids(const QList<std::shared_ptr<Task>>& tasks)
{
    QList<int> ids;
    for (const auto& task : tasks)
        ids.append(task->Id);
    return ids;
}

// Reads the ids through the rows, so a row that holds the wrong task is noticed too.
QList<int> Ids(const WorkListViewModel& list)
{
    QList<int> ids;
    for (const auto* row : list.Rows())
        ids.append(row->Task()->Id);
    return ids;
}

/// A project of our own: system 5 with its sub-system 51, and a sub-system 0 that the server has not yet numbered.
class WorkListTest : public ProjectsTest
{
protected:
    WorkListTest()
    {
        depot = std::make_shared<Project>();
        depot->Id = 900;
        depot->ProjectName = "Depot";
        fan = std::make_shared<SubSystem>();
        fan->Id = 51;
        unnumbered = std::make_shared<SubSystem>();
        // The same number that tasks use for having no sub-system, so a plain comparison of ids
        // would match every task without one.
        unnumbered->Id = 0;
        system = std::make_shared<System>();
        system->Id = 5;
        system->SystemName = "AHU-5";
        system->SubSystems.emplace({fan, unnumbered});
        auto group = std::make_shared<SystemGroup>();
        group->Systems.emplace({system});
        depot->Systems.emplace({group});
        depot->Worklist.emplace();
        // Task 17 comes before 18 but has the later position, so a list of both shows 18 first.
        // Task 19 has another category and serves as the task that concerns no row.
        for (const auto& task : {MakeTask(17, "Checks", 2), MakeTask(18, "Checks", 1), MakeTask(19, "Other", 1)})
            depot->Worklist->append(task);
        depotRecords = std::make_shared<ViewModels::ProjectRecords>(depot, context->Hub());
    }

    // Passes only the parent that fits the type. The tasks given are the starting rows, so a test
    // may begin with an empty list although the records hold matching tasks.
    std::unique_ptr<WorkListViewModel> List(ParentEntityType type, const QString& category,
                                            QList<std::shared_ptr<Task>> tasks)
    {
        return std::make_unique<WorkListViewModel>(
            Screen(), depotRecords, type, type == ParentEntityType::System ? system : nullptr,
            type == ParentEntityType::SubSystem ? fan : nullptr, "AHU-5", category, std::move(tasks));
    }

    // Returns the record that the project shares, so a change made to it is seen by the rows
    // before any message is sent.
    std::shared_ptr<Task> Held(int id) { return depotRecords->FindTask(id); }

    void Added(const std::shared_ptr<Task>& task)
    {
        context->Hub().Send<EntityAddedMessage, std::shared_ptr<Task>>(MessageIds::TaskAdded, task);
    }

    std::shared_ptr<Project> depot;
    std::shared_ptr<System> system;
    std::shared_ptr<SubSystem> fan;
    std::shared_ptr<SubSystem> unnumbered;
    std::shared_ptr<ViewModels::ProjectRecords> depotRecords;
};

TEST(WorkListOrder, ByCategoryMissingFirstThenByPositionKeepingTheGivenOrderOfEquals)
{
    // The tasks without category lead with 7 and 2, then come 4 and 3 of "A". In "B", 5 and 6
    // share position 1 and stay as given, before 1. Task 8 is last although its position is 0,
    // because the category is compared first.
    const auto tasks
        = QList{MakeTask(1, "B", 2), MakeTask(2, QString(), 1), MakeTask(3, "A", 3),       MakeTask(4, "A", 1),
                MakeTask(5, "B", 1), MakeTask(6, "B", 1),       MakeTask(7, QString(), 0), MakeTask(8, "Beta", 0)};
    // Equal keys keep the order they came in.
    EXPECT_EQ(Ids(ViewModels::WorkListOrder(tasks)), (QList{7, 2, 4, 3, 5, 6, 1, 8}));
}

TEST_F(WorkListTest, ARowShowsTheDescriptionOnOneLineTheStatusOnItsColourAndTheIconsOfWhatTheTaskHas)
{
    auto bare = MakeTask(30, "Checks", 0);
    // Holds both kinds of line break, and each must become a single space: the pair "\r\n" may not
    // leave two.
    bare->TaskDescription = "Flush the coil\r\nthen vent\nit";
    bare->TaskStatus = TaskStatus::InProgress;
    auto full = MakeTask(31, "Checks", 1);
    full->TaskStatus = TaskStatus::Complete;
    full->Tables.emplace({std::make_shared<Table>()});
    full->Notes.emplace({std::make_shared<Note>()});
    full->Files.emplace({std::make_shared<File>()});
    // Its lists exist but are empty, while those of the first task are absent. Neither may show an
    // icon.
    auto empty = MakeTask(32, "Checks", 2);
    empty->Tables.emplace();
    empty->Notes.emplace();
    empty->Files.emplace();
    // A number outside the statuses this test knows by name, as could arrive in a record from
    // elsewhere.
    empty->TaskStatus = static_cast<TaskStatus>(3);
    // The positions 0, 1 and 2 keep the rows in this order, so they can be matched with the
    // expectations by index.
    const auto list = List(ParentEntityType::System, "Checks", {bare, full, empty});
    ASSERT_EQ(list->Rows().size(), 3);

    struct Expected
    {
        QString Description, Status;
        QColor Colour, Text;
        bool Tables, Files, Notes;
    };
    const Expected expected[] = {
        {"Flush the coil then vent it", AppResources::TaskStatusInProgress(), Theme::ColorAwaitingVerification(),
         Qt::black, false, false, false},
        {"Task 31", AppResources::TaskStatusComplete(), Theme::ColorClosed(), Qt::white, true, true, true},
        // A status the app does not know shows as not started.
        {"Task 32", AppResources::TaskStatusNotStarted(), Theme::ColorRed(), Qt::white, false, false, false},
    };
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const auto* row = list->Rows()[index];
        EXPECT_EQ(row->Description(), expected[index].Description);
        EXPECT_EQ(row->Status(), expected[index].Status);
        EXPECT_EQ(row->StatusColor(), expected[index].Colour);
        EXPECT_EQ(row->StatusTextColor(), expected[index].Text);
        EXPECT_EQ(row->HasTables(), expected[index].Tables);
        EXPECT_EQ(row->HasFiles(), expected[index].Files);
        EXPECT_EQ(row->HasNotes(), expected[index].Notes);
        // Compared with the app's own formatter and not with a fixed text, so the check does not
        // depend on the date format in use.
        EXPECT_EQ(row->DueDate(), context->Dates().ShortFormatedDateTime(row->Task()->DueDate));
    }
}

TEST_F(WorkListTest, ANewTaskJoinsOnlyAListOfItsCategoryAndOfItsOwnNonZeroParentAndOnlyOnce)
{
    const auto systemList = List(ParentEntityType::System, "Checks", {Held(17), Held(18)});
    const auto projectList = List(ParentEntityType::Project, "Checks", {Held(17), Held(18)});
    const auto fanList = List(ParentEntityType::SubSystem, "Checks", {});
    // Built by hand, since List always passes the fan as sub-system. This one needs the sub-system
    // whose id is 0.
    auto unnumberedList
        = std::make_unique<WorkListViewModel>(Screen(), depotRecords, ParentEntityType::SubSystem, nullptr, unnumbered,
                                              "New", "Checks", QList<std::shared_ptr<Task>>());
    QAbstractItemModelTester tester(systemList->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Sorted by position when the list is made. Tasks that join later go to the end instead, as
    // the cases below show.
    EXPECT_EQ(Ids(*systemList), (QList{18, 17}));

    struct Case
    {
        const char* Name;
        std::shared_ptr<Task> Task;
        QList<int> System, Project, Fan, Unnumbered;
    };
    // The cases build on each other, so each expectation includes the tasks added before it and
    // the order may not be changed. Task 40 has position 0 and still comes after 17. Task 41 has a
    // project, a system and a sub-system and joins all three lists. Task 44 has only zeros and
    // must not join even the list whose sub-system is 0.
    const Case cases[] = {
        {"of the system", MakeTask(40, "Checks", 0), {18, 17, 40}, {18, 17, 40}, {}, {}},
        {"of the sub-system", MakeTask(41, "Checks", 0, 900, 5, 51), {18, 17, 40, 41}, {18, 17, 40, 41}, {41}, {}},
        {"of another category", MakeTask(42, "Other", 0), {18, 17, 40, 41}, {18, 17, 40, 41}, {41}, {}},
        {"of another system", MakeTask(43, "Checks", 0, 900, 6), {18, 17, 40, 41}, {18, 17, 40, 41, 43}, {41}, {}},
        {"of no system, no sub-system and no project",
         MakeTask(44, "Checks", 0, 0, 0, 0),
         {18, 17, 40, 41},
         {18, 17, 40, 41, 43},
         {41},
         {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        Added(each.Task);
        EXPECT_EQ(Ids(*systemList), each.System);
        EXPECT_EQ(Ids(*projectList), each.Project);
        EXPECT_EQ(Ids(*fanList), each.Fan);
        EXPECT_EQ(Ids(*unnumberedList), each.Unnumbered);
    }
    // The same task announced again stays one row.
    Added(Held(40));
    EXPECT_EQ(Ids(*systemList), (QList{18, 17, 40, 41}));
}

TEST_F(WorkListTest, TheRowsFollowUpdatesDeletionsAndTheTasksNotesAndFiles)
{
    const auto list = List(ParentEntityType::System, "Checks", {Held(17), Held(18)});
    QAbstractItemModelTester tester(list->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Task 17 is in the second row because of its position. The pointer is kept for the whole
    // test, so updates have to reach this very row.
    auto* row = list->Rows()[1];
    ASSERT_EQ(row->Task()->Id, 17);
    QSignalSpy changed(row, &WorkListItem::changed);

    const auto task = Held(17);
    task->TaskStatus = TaskStatus::Complete;
    task->TaskDescription = "Done\nand dusted";
    context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Task>>(MessageIds::TaskUpdated, task);
    // Status and description changed together, but one message gives one signal.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(row->Status(), AppResources::TaskStatusComplete());
    EXPECT_EQ(row->Description(), "Done and dusted");
    // Another task's update leaves the row alone.
    context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Task>>(MessageIds::TaskUpdated, Held(19));
    EXPECT_EQ(changed.size(), 1);

    auto note = std::make_shared<Note>();
    note->Id = 700;
    note->ProjectId = 900;
    // The note is tied to its row by this id alone. No update of the task is sent, so the icon
    // must follow from the note's own message.
    note->TaskId = 17;
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    EXPECT_TRUE(row->HasNotes());
    auto file = std::make_shared<File>();
    file->Id = 800;
    file->ProjectId = 900;
    file->TaskId = 17;
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<File>>(MessageIds::FileAdded, file);
    EXPECT_TRUE(row->HasFiles());
    // Row 0 is task 18, which the note does not name.
    EXPECT_FALSE(list->Rows()[0]->HasNotes());
    // The records take a deleted record out once the turn is over: it may come back at once under the server's id.
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::NoteDeleted, 700);
    QCoreApplication::processEvents();
    EXPECT_FALSE(row->HasNotes());
    // Taking the note away must not clear the icon of the file.
    EXPECT_TRUE(row->HasFiles());
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::FileDeleted, 800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(row->HasFiles());

    // No row has this id, so the deletion has to pass without touching the list.
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::TaskDeleted, 999);
    QCoreApplication::processEvents();
    EXPECT_EQ(Ids(*list), (QList{18, 17}));
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::TaskDeleted, 17);
    QCoreApplication::processEvents();
    EXPECT_EQ(Ids(*list), QList{18});
}

TEST_F(WorkListTest, ATapOpensTheTasksTabsUnderTheListsTitleAndLogsIt)
{
    const auto list = List(ParentEntityType::System, "Checks", {Held(17), Held(18)});
    EXPECT_EQ(list->NavBarTitle(), "AHU-5");
    auto* row = list->Rows()[1];
    list->open(row);
    // A second tap on the same row is not swallowed: each one opens a page.
    list->open(row);
    ASSERT_EQ(navigator.Count(App::Pages::TaskTab), 2);
    const auto& opened = navigator.Pages.last();
    EXPECT_EQ(opened.Inputs["project"].value<std::shared_ptr<ViewModels::ProjectRecords>>(), depotRecords);
    EXPECT_EQ(opened.Inputs["task"].value<std::shared_ptr<Task>>(), Held(17));
    EXPECT_EQ(opened.Inputs["title"].toString(), "AHU-5");
    // The whole log is printed if the entry is not found, as the failure alone would not show what
    // was written.
    EXPECT_TRUE(log.Contains("Task selected: 17 on System 5.")) << log.Text().toStdString();

    // The tabs: the list's title over the details, then the notes and files of the task.
    ViewModels::TaskTabViewModel tab(Screen(), depotRecords, Held(17), "AHU-5");
    EXPECT_EQ(tab.NavBarTitle(), "AHU-5");
    EXPECT_EQ(tab.DetailsInputs()["title"].toString(), "AHU-5");
    EXPECT_EQ(tab.DetailsInputs()["task"].value<std::shared_ptr<Task>>(), Held(17));
    EXPECT_EQ(tab.ChildInputs()["parentType"].toInt(), int(ParentEntityType::Task));
    // The notes and files are given the task as their parent, not the system that the list was
    // opened from.
    EXPECT_EQ(tab.ChildInputs()["task"].value<std::shared_ptr<Task>>(), Held(17));
}

TEST_F(WorkListTest, TheConstructorChecksItsParent)
{
    // Each constructor call is wrapped in a lambda so that ExpectRefused can run it and catch the
    // refusal. For an unknown type the name of the argument is empty.
    ExpectRefused({
        {"no project",
         [&] { WorkListViewModel(Screen(), nullptr, ParentEntityType::Project, nullptr, nullptr, "", "", {}); },
         "project", "Project may not be null if type is project."},
        {"no system",
         [&] { WorkListViewModel(Screen(), depotRecords, ParentEntityType::System, nullptr, nullptr, "", "", {}); },
         "system", "System may not be null if type is system."},
        {"an issue",
         [&] { WorkListViewModel(Screen(), depotRecords, ParentEntityType::Issue, nullptr, nullptr, "", "", {}); }, "",
         "Unrecognized parent type for the work list."},
    });
}

/// The demo project as downloaded, and a task made on the device under one of its systems.
class OfflineWorkListTest : public ProjectsTest
{
protected:
    // Opens the project before the test body starts, so the records are there when the list is
    // made.
    OfflineWorkListTest() { Open(); }
};

TEST_F(OfflineWorkListTest, ATaskMadeOfflineKeepsItsOneRowAndItsIconsThroughTheSync)
{
    const auto system = SystemWithTasks();
    // Starts without rows. The category has to equal the one that the offline task is given, or
    // the task would never join.
    WorkListViewModel list(Screen(), records, ParentEntityType::System, system, nullptr, system->SystemName,
                           "Offline Checks", {});
    QAbstractItemModelTester tester(list.Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    const auto task = RecordOfflineTask(system).Task;
    // Copied as a number, because the sync writes the new id into the same record.
    const int temporary = task->Id;
    ASSERT_EQ(list.Rows().size(), 1);
    // Kept to show that the row itself lives through the sync, and not merely that an equal one is
    // there afterwards.
    auto* row = list.Rows().first();
    EXPECT_TRUE(row->HasNotes());
    EXPECT_TRUE(row->HasFiles());

    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    // Gives a deferred deletion the chance to run, so a row lost to it would be missing below.
    QCoreApplication::processEvents();
    // Without a new id the rest would prove nothing, so the test ends here if it is unchanged.
    ASSERT_NE(task->Id, temporary);
    ASSERT_EQ(list.Rows(), QList{row});
    EXPECT_EQ(row->Task(), task);
    EXPECT_TRUE(row->HasNotes());
    EXPECT_TRUE(row->HasFiles());
    // The text written on the device must not be lost or replaced when the server's version comes
    // back.
    EXPECT_EQ(row->Description(), "Written offline");
}

} // namespace
} // namespace Vontarel::Testing
