/*
 * The tests here check how tasks are gathered into groups by category, association and parent, and
 * how a project's, system's or sub-system's tab shows them. The first fixture builds one small
 * project by hand and wraps it in shared records, from which each tab is made. A test then sends
 * an added, updated or deleted message through the hub and reads back the tab's groups, their
 * shares of completed hours, the log or the pages opened. Since the tabs of one test share those
 * records and that hub, a single message can reach several tabs at once. The last fixture opens
 * the demo project instead and follows one task through a sync.
 */
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "Themes/Theme.h"
#include "ViewModels/Work/WorkViewModel.h"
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
using Themes::Theme;
using ViewModels::SearchableList;
using ViewModels::WorkViewItem;
using ViewModels::WorkViewModel;
namespace MessageIds = Messaging::MessageIds;

// The project's name is also the association of its own tasks, so tests can tell its groups from
// those of the systems by this text.
const QString Depot = QStringLiteral("Riverside Depot");
const QString Documentation = QStringLiteral("Documentation");
const QString FunctionalTest = QStringLiteral("Functional Test");

// Tables fill this by position, so the order of the fields is part of every row: moving one would
// shift ids into each other without a compile error, as they are all ints.
struct TaskSpec
{
    int Id;
    // A 0 means that the task has no parent of that kind. Several may be set together: task 3 has
    // system 11 and sub-system 111.
    int ProjectId, SystemId, SubSystemId;
    // Free text that need not agree with the ids: task 4 belongs to system 12 but says "S1", which
    // shows whether a group goes by the text or by the parent.
    QString AssociatedWith;
    // A null string and an empty one are different categories here, so QString() and "" in the
    // table are not interchangeable.
    QString Category;
    double Hours;
    TaskStatus Status;
};

// Gives a new record on each call and leaves fields outside the spec, such as notes and files, at
// their defaults.
std::shared_ptr<Task> MakeTask(const TaskSpec& spec)
{
    auto task = std::make_shared<Task>();
    task->Id = spec.Id;
    task->ProjectId = spec.ProjectId;
    task->SystemId = spec.SystemId;
    task->SubSystemId = spec.SubSystemId;
    task->AssociatedWith = spec.AssociatedWith;
    task->TaskCategory = spec.Category;
    task->Hours = spec.Hours;
    task->TaskStatus = spec.Status;
    return task;
}

/// The groups as rows show them: category, association and share; an absent category as "<none>".
QStringList Shown(const SearchableList& items)
{
    // Reads through the model rather than the tab's group list, so a search filter or a missed row
    // change shows up in the result.
    QStringList shown;
    for (int row = 0; row < items.rowCount(); ++row) {
        const auto* group = items.data(items.index(row), SearchableList::RowRole).value<WorkViewItem*>();
        // isNull, not isEmpty: an empty category must come out as an empty text, or the rows of
        // tasks 7 and 8 could not be told apart.
        shown.append(QString("%1 | %2 | %3")
                         .arg(group->Category().isNull() ? QStringLiteral("<none>") : group->Category(),
                              group->AssociatedWith(), group->CompletedText()));
    }
    return shown;
}

/// A depot of our own whose tasks tell the grouping rules apart: two systems in groups of their own, the first two
/// levels down, each with sub-systems, and tasks under the project, under systems, under a system and one of its
/// sub-systems at once, and under nothing.
class WorkGroupsTest : public ProjectsTest
{
protected:
    // The ids set here are what the specs below refer to: project 900, systems 11 and 12,
    // sub-systems 111, 112 and 121. The coil gets no tasks, so it must yield no group.
    WorkGroupsTest()
    {
        depot = std::make_shared<Project>();
        depot->Id = 900;
        depot->ProjectName = Depot;
        fan = std::make_shared<SubSystem>();
        fan->Id = 111;
        fan->SubItemName = "Fan";
        auto coil = std::make_shared<SubSystem>();
        coil->Id = 112;
        pump = std::make_shared<SubSystem>();
        pump->Id = 121;
        s1 = std::make_shared<System>();
        s1->Id = 11;
        s1->SystemName = "S1";
        // The child lists are optional, and emplace both creates and fills them. Groups that skip
        // this step have an absent list, not an empty one, and the walk down the tree has to cope
        // with both.
        s1->SubSystems.emplace({fan, coil});
        s2 = std::make_shared<System>();
        s2->Id = 12;
        s2->SystemName = "S2";
        s2->SubSystems.emplace({pump});
        // The groups are built from the innermost outwards, because each emplace copies the
        // pointers it is given into the parent's list.
        auto deepest = std::make_shared<SystemGroup>();
        deepest->Systems.emplace({s1});
        auto middle = std::make_shared<SystemGroup>();
        middle->Children.emplace({deepest});
        auto first = std::make_shared<SystemGroup>();
        first->Children.emplace({middle}); // no systems of its own
        auto second = std::make_shared<SystemGroup>();
        second->Systems.emplace({s2}); // no child groups
        // The order matters: S1 lies under the first group and S2 under the second, and the
        // expected rows list S1's groups before S2's.
        depot->Systems.emplace({first, second});

        // The hours are chosen to give telling shares. Tasks 1 and 9 form one group though they
        // stand apart in the list: 1 completed hour of 1 + 3 makes 25.00%. Task 6 is complete but
        // has no hours, so its group stays at 0.00%. Task 5 has no parent and must appear nowhere.
        const TaskSpec tasks[] = {
            {1, 900, 0, 0, Depot, Documentation, 1, TaskStatus::Complete},
            {2, 0, 11, 0, "S1", FunctionalTest, 3, TaskStatus::NotStarted},
            {3, 0, 11, 111, "S1/Fan", FunctionalTest, 2, TaskStatus::Complete},
            {4, 0, 12, 0, "S1", FunctionalTest, 1, TaskStatus::InProgress},
            {5, 0, 0, 0, "Nowhere", Documentation, 1, TaskStatus::Complete},
            {6, 900, 0, 0, Depot, "documentation", 0, TaskStatus::Complete},
            {7, 900, 0, 0, Depot, QString(), 0, TaskStatus::NotStarted},
            {8, 900, 0, 0, Depot, "", 2, TaskStatus::InProgress},
            {9, 900, 0, 0, Depot, Documentation, 3, TaskStatus::NotStarted},
        };
        // The work list is optional as well and has to exist before the first append.
        depot->Worklist.emplace();
        for (const auto& spec : tasks)
            depot->Worklist->append(MakeTask(spec));
        // Made last, over a finished tree and work list, and on the same hub that the helpers
        // below send through.
        depotRecords = std::make_shared<ViewModels::ProjectRecords>(depot, context->Hub());
    }

    // Each call makes a new tab over the shared records, so several tabs in a test see the same
    // tasks and the same messages. The caller passes the parent that fits the type and leaves the
    // other null.
    std::unique_ptr<WorkViewModel> Tab(ParentEntityType type, std::shared_ptr<System> system = nullptr,
                                       std::shared_ptr<SubSystem> subSystem = nullptr)
    {
        return std::make_unique<WorkViewModel>(Screen(), depotRecords, type, std::move(system), std::move(subSystem));
    }
    // Returns the shared record and not a copy, so comparing it with a group's tasks checks
    // identity, and changing it changes what the groups hold.
    std::shared_ptr<Task> DepotTask(int id) const { return depotRecords->FindTask(id); }

    // The tests read the groups straight after this without processing events, so a new task must
    // be in place by the time Send returns.
    void Announce(const std::shared_ptr<Task>& task)
    {
        context->Hub().Send<EntityAddedMessage, std::shared_ptr<Task>>(MessageIds::TaskAdded, task);
    }
    void AnnounceUpdate(const std::shared_ptr<Task>& task)
    {
        context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Task>>(MessageIds::TaskUpdated, task);
    }
    // Unlike the other two, a deletion takes effect only once the current turn is over, hence the
    // processEvents. Without it the checks would still find the task in its groups.
    void AnnounceDeleted(int id)
    {
        context->Hub().Send<EntityDeletedMessage, int>(MessageIds::TaskDeleted, id);
        QCoreApplication::processEvents();
    }

    // The row must exist, as at() does not check it in a release build. Tests that expect a new
    // group therefore assert the size first.
    static WorkViewItem& Group(const WorkViewModel& tab, int row) { return *tab.Groups().at(row); }

    std::shared_ptr<Project> depot;
    std::shared_ptr<System> s1, s2;
    std::shared_ptr<SubSystem> fan, pump;
    std::shared_ptr<ViewModels::ProjectRecords> depotRecords;
};

// The rows found here are the map for the later tests: 0 to 3 are the project's own groups, 4 and
// 5 those of S1, 6 that of S2 and 7 that of the fan.
TEST_F(WorkGroupsTest, AProjectGroupsItsOwnTasksThenItsSystemsThenItsSubSystemsAndEachParentItsOwn)
{
    auto project = Tab(ParentEntityType::Project);
    // Stays attached to the model for the whole test and aborts the run as soon as the model's
    // signals and contents disagree.
    QAbstractItemModelTester tester(project->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Categories that differ in case, or are absent rather than empty, stand apart; two systems' tasks of equal
    // texts stand apart; a task of a system and its sub-system counts in a group of each; one of no parent in none.
    EXPECT_EQ(Shown(*project->Items()), QStringList({
                                            "Documentation | Riverside Depot | 25.00%",
                                            "documentation | Riverside Depot | 0.00%",
                                            "<none> | Riverside Depot | 0.00%",
                                            " | Riverside Depot | 0.00%",
                                            "Functional Test | S1 | 0.00%",
                                            "Functional Test | S1/Fan | 100.00%",
                                            "Functional Test | S1 | 0.00%",
                                            "Functional Test | S1/Fan | 100.00%",
                                        }));
    // The lists compare pointers, so these lines check both the order of the work list and that
    // the groups hold the shared records themselves.
    EXPECT_EQ(Group(*project, 0).Tasks(), QList({DepotTask(1), DepotTask(9)}));
    EXPECT_EQ(Group(*project, 4).Tasks(), QList({DepotTask(2)}));
    // Task 3 appears here for its system and again in row 7 for its sub-system, as one record in
    // two groups.
    EXPECT_EQ(Group(*project, 5).Tasks(), QList({DepotTask(3)}));
    EXPECT_EQ(Group(*project, 6).Tasks(), QList({DepotTask(4)}));
    EXPECT_EQ(Group(*project, 7).Tasks(), QList({DepotTask(3)}));
    EXPECT_EQ(project->Title(), "Work");
    EXPECT_EQ(project->FilterName(), "Filter Work");
    EXPECT_EQ(project->ParentTitle(), "Project");
    EXPECT_EQ(project->ParentId(), 900);

    // A system's and a sub-system's tabs group by the texts alone, and hold only their own tasks.
    const struct
    {
        const char* Name;
        std::unique_ptr<WorkViewModel> Tab;
        QString ParentTitle;
        QStringList Shown;
    } tabs[] = {
        {"S1",
         Tab(ParentEntityType::System, s1),
         "S1",
         {"Functional Test | S1 | 0.00%", "Functional Test | S1/Fan | 100.00%"}},
        {"S2", Tab(ParentEntityType::System, s2), "S2", {"Functional Test | S1 | 0.00%"}},
        {"Fan", Tab(ParentEntityType::SubSystem, nullptr, fan), "Fan", {"Functional Test | S1/Fan | 100.00%"}},
        {"Pump", Tab(ParentEntityType::SubSystem, nullptr, pump), "", {}},
    };
    // By reference, because a row owns its tab through a unique_ptr and cannot be copied. The pump
    // has neither a name nor tasks, so its title is empty and it has no rows.
    for (const auto& each : tabs) {
        SCOPED_TRACE(each.Name);
        EXPECT_EQ(Shown(*each.Tab->Items()), each.Shown);
        EXPECT_EQ(each.Tab->ParentTitle(), each.ParentTitle);
    }
}

// The share is the hours of completed tasks over the hours of all: 1 of 1 + 2 gives 33.33%. With a
// total of zero it is 0.00% even if a task is complete. The colours expected go with three states:
// nothing done, partly done and all done.
TEST_F(WorkGroupsTest, TheShareCountsTheHoursOfCompletedTasksAndIsNoneWithoutHours)
{
    const struct
    {
        const char* Name;
        QList<std::pair<double, TaskStatus>> Tasks;
        QString Text;
        QColor Colour, TextColour;
    } cases[] = {
        {"no tasks", {}, "0.00%", Theme::ColorRed(), QColor(Qt::white)},
        {"no hours",
         {{0, TaskStatus::Complete}, {0, TaskStatus::NotStarted}},
         "0.00%",
         Theme::ColorRed(),
         QColor(Qt::white)},
        {"none complete",
         {{2, TaskStatus::InProgress}, {1, TaskStatus::NotStarted}},
         "0.00%",
         Theme::ColorRed(),
         QColor(Qt::white)},
        {"a quarter",
         {{1, TaskStatus::Complete}, {3, TaskStatus::NotStarted}},
         "25.00%",
         Theme::ColorAwaitingVerification(),
         QColor(Qt::black)},
        {"in progress counts as not done",
         {{1, TaskStatus::Complete}, {2, TaskStatus::InProgress}},
         "33.33%",
         Theme::ColorAwaitingVerification(),
         QColor(Qt::black)},
        {"all complete",
         {{1.5, TaskStatus::Complete}, {0, TaskStatus::Complete}},
         "100.00%",
         Theme::ColorClosed(),
         QColor(Qt::white)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        QList<std::shared_ptr<Task>> tasks;
        for (const auto& [hours, status] : each.Tasks)
            tasks.append(MakeTask({int(tasks.size()) + 1, 900, 0, 0, Depot, Documentation, hours, status}));
        // The group is made on its own, without a tab, since the share depends on the tasks alone.
        // The empty key plays no part in it.
        const WorkViewItem group({}, tasks);
        EXPECT_EQ(group.CompletedText(), each.Text);
        EXPECT_EQ(group.CompletedColor(), each.Colour);
        EXPECT_EQ(group.CompletedTextColor(), each.TextColour);
    }
}

// Four tabs listen at once, so each message is checked both where the task belongs and where it
// must not appear.
TEST_F(WorkGroupsTest, ANewTaskJoinsTheGroupOfItsOwnParentOnceAndOnlyItsParentsTabs)
{
    auto project = Tab(ParentEntityType::Project);
    auto first = Tab(ParentEntityType::System, s1);
    auto second = Tab(ParentEntityType::System, s2);
    auto fanTab = Tab(ParentEntityType::SubSystem, nullptr, fan);
    QAbstractItemModelTester tester(project->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Taken before any message, because these two tabs must come out of the whole first step
    // unchanged.
    const QStringList secondBefore = Shown(*second->Items());
    const QStringList fanBefore = Shown(*fanTab->Items());

    // A system's task of no project joins the group of that system only: not the other system's group of the same
    // texts, nor the project's own groups, though both have a 0 where it has one.
    auto added = MakeTask({20, 0, 11, 0, "S1", FunctionalTest, 5, TaskStatus::Complete});
    Announce(added);
    // A copy with the same id but another address: the repeat must be recognised by id, and the
    // group keeps the record that came first.
    Announce(std::make_shared<Task>(*added));
    EXPECT_EQ(Group(*project, 4).Tasks(), QList({DepotTask(2), added}));
    // 5 completed hours of 3 + 5 make 62.50%. Had the copy been counted as well, it would be 10 of
    // 13.
    EXPECT_EQ(Group(*project, 4).CompletedText(), "62.50%");
    // Row 6 shows the same texts as row 4 but belongs to S2, so it must still hold task 4 alone.
    EXPECT_EQ(Group(*project, 6).Tasks(), QList({DepotTask(4)}));
    EXPECT_EQ(project->Groups().size(), 8);
    EXPECT_EQ(Group(*first, 0).Tasks(), QList({DepotTask(2), added}));
    EXPECT_EQ(Shown(*second->Items()), secondBefore);
    EXPECT_EQ(Shown(*fanTab->Items()), fanBefore);

    // A project's task of a category that only systems' groups have opens a group of its own, last; no system's tab
    // takes it.
    const auto own = MakeTask({21, 900, 0, 0, "S1", FunctionalTest, 1, TaskStatus::NotStarted});
    // Its texts equal those of rows 4 and 6, but its parent is the project, which has no group of
    // this category yet. The parent decides, so a ninth group appears.
    Announce(own);
    // ASSERT rather than EXPECT, since the next line reads row 8 and must not run if it is absent.
    ASSERT_EQ(project->Groups().size(), 9);
    EXPECT_EQ(Group(*project, 8).Tasks(), QList({own}));
    EXPECT_EQ(Shown(*project->Items()).last(), "Functional Test | S1 | 0.00%");
    EXPECT_EQ(first->Groups().size(), 2);
    EXPECT_EQ(Group(*first, 0).Tasks().size(), 2);
}

// A server's task may word its association otherwise than the device does; it joins the first group of its
// category and parent all the same, on the project's tab and on its system's, and stays there through updates.
TEST_F(WorkGroupsTest, ANewTaskJoinsByCategoryAndParentWhateverItsAssociationSays)
{
    auto project = Tab(ParentEntityType::Project);
    auto first = Tab(ParentEntityType::System, s1);
    QAbstractItemModelTester tester(project->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    // The category and system 11 match row 4, while the association matches no group at all.
    // Matching on the text would open a new group here.
    const auto added = MakeTask({22, 0, 11, 0, "Level 2 / S1", FunctionalTest, 1, TaskStatus::Complete});
    Announce(added);
    EXPECT_EQ(project->Groups().size(), 8);
    EXPECT_EQ(Group(*project, 4).Tasks(), QList({DepotTask(2), added}));
    EXPECT_EQ(first->Groups().size(), 2);
    EXPECT_EQ(Group(*first, 0).Tasks(), QList({DepotTask(2), added}));

    // The change is made on the shared record first and announced afterwards, so the groups
    // already hold the new status and only have to count again.
    added->TaskStatus = TaskStatus::NotStarted;
    AnnounceUpdate(added);
    EXPECT_EQ(Group(*project, 4).Tasks(), QList({DepotTask(2), added}));
    // Task 2 with 3 hours and this one with 1 are both unfinished now, so the share falls back to
    // zero.
    EXPECT_EQ(Group(*project, 4).CompletedText(), "0.00%");
    EXPECT_EQ(Group(*first, 0).Tasks(), QList({DepotTask(2), added}));

    const auto own = MakeTask({23, 900, 0, 0, "Riverside Depot (server)", Documentation, 1, TaskStatus::Complete});
    Announce(own);
    EXPECT_EQ(project->Groups().size(), 8);
    EXPECT_EQ(Group(*project, 0).Tasks(), QList({DepotTask(1), DepotTask(9), own}));
    // The completed hours are 1 + 1 of 1 + 3 + 1, which is 40.00%. The row keeps the group's own
    // association and does not take over the wording of the new task.
    EXPECT_EQ(Shown(*project->Items()).first(), "Documentation | Riverside Depot | 40.00%");
}

TEST_F(WorkGroupsTest, AnUpdateCountsEveryGroupOfTheTaskAgainAndMovesItWhenItsKeyChanged)
{
    auto project = Tab(ParentEntityType::Project);
    QAbstractItemModelTester tester(project->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Both groups hold task 3, one for its system and one for its sub-system. The references are
    // kept across the updates, so the groups must be changed in place and not rebuilt.
    auto& systemGroup = Group(*project, 5);
    auto& subSystemGroup = Group(*project, 7);
    QSignalSpy systemShare(&systemGroup, &WorkViewItem::completedHoursChanged);
    QSignalSpy subSystemShare(&subSystemGroup, &WorkViewItem::completedHoursChanged);

    // A task page changes the shared record and announces it.
    const auto both = DepotTask(3);
    both->TaskStatus = TaskStatus::InProgress;
    AnnounceUpdate(both);
    EXPECT_EQ(systemGroup.CompletedText(), "0.00%");
    EXPECT_EQ(subSystemGroup.CompletedText(), "0.00%");
    // One announcement gives one signal for each group that holds the task, since both shares went
    // from 100% to 0%.
    EXPECT_EQ(systemShare.size(), 1);
    EXPECT_EQ(subSystemShare.size(), 1);
    // Nothing has changed since the last announcement, so the share is the same and no second
    // signal is sent.
    AnnounceUpdate(both);
    EXPECT_EQ(systemShare.size(), 1);

    // A copy with another category moves the task to that category's group, made last.
    auto recategorised = std::make_shared<Task>(*DepotTask(2));
    recategorised->TaskCategory = "Pre-Functional";
    recategorised->TaskStatus = TaskStatus::Complete;
    AnnounceUpdate(recategorised);
    // The old group loses its one task but keeps its row, which is why the new group comes ninth.
    EXPECT_TRUE(Group(*project, 4).Tasks().isEmpty());
    ASSERT_EQ(project->Groups().size(), 9);
    EXPECT_EQ(Shown(*project->Items()).last(), "Pre-Functional | S1 | 100.00%");
    // The record is looked up again after the update, so the group is compared with the one the
    // project holds now, whether or not that is the copy.
    EXPECT_EQ(Group(*project, 8).Tasks(), QList({DepotTask(2)}));
}

TEST_F(WorkGroupsTest, AnEmptiedGroupStaysAtNoShareAndAReturningTaskJoinsTheFirstOfItsKind)
{
    auto project = Tab(ParentEntityType::Project);
    auto fanTab = Tab(ParentEntityType::SubSystem, nullptr, fan);
    QAbstractItemModelTester tester(project->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Fetched before the deletion, because the records could not find the task afterwards. The
    // pointer also keeps the record alive for its return.
    const auto both = DepotTask(3);

    AnnounceDeleted(3);
    EXPECT_EQ(Group(*project, 4).Tasks(), QList({DepotTask(2)}));
    EXPECT_TRUE(Group(*project, 5).Tasks().isEmpty());
    EXPECT_TRUE(Group(*project, 7).Tasks().isEmpty());
    // The row stays with its texts, and a group without tasks shows 0.00%.
    EXPECT_EQ(Shown(*project->Items()).at(7), "Functional Test | S1/Fan | 0.00%");
    EXPECT_EQ(Shown(*fanTab->Items()), QStringList({"Functional Test | S1/Fan | 0.00%"}));

    // Back, it joins the first group of its category and system, as any new task does.
    Announce(both);
    EXPECT_EQ(project->Groups().size(), 8);
    // The task left row 5 but comes back to row 4: both have its category and system, the first
    // match wins, and its association "S1/Fan" is not considered. Row 7 gets it back because it is
    // the fan's only group.
    EXPECT_EQ(Group(*project, 4).Tasks(), QList({DepotTask(2), both}));
    EXPECT_TRUE(Group(*project, 5).Tasks().isEmpty());
    EXPECT_EQ(Group(*project, 7).Tasks(), QList({both}));
    EXPECT_EQ(Shown(*fanTab->Items()), QStringList({"Functional Test | S1/Fan | 100.00%"}));
}

TEST_F(WorkGroupsTest, ASearchKeepsTheGroupsWhoseCategoryOrElseAssociationHoldsItWhateverItsCase)
{
    auto project = Tab(ParentEntityType::Project);
    QAbstractItemModelTester tester(project->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Drops the share and keeps the first two fields, so the expectations speak of category and
    // association alone. A row with an empty category still keeps its leading separator.
    const auto rows = [&] {
        QStringList shown = Shown(*project->Items());
        for (auto& row : shown)
            row = row.section(" | ", 0, 1);
        return shown;
    };
    const QString docs = "Documentation | Riverside Depot", lower = "documentation | Riverside Depot",
                  none = "<none> | Riverside Depot", empty = " | Riverside Depot", s1Test = "Functional Test | S1",
                  fanTest = "Functional Test | S1/Fan";
    // The cases run in turn on one tab, and each search replaces the one before. After "nothing
    // like it" has hidden all rows, the empty text has to bring them back.
    const struct
    {
        QString Search;
        QStringList Shown;
    } cases[] = {
        {"DOCU", {docs, lower}},                                             // the category, whatever its case
        {"riverside", {docs, lower, none, empty}},                           // the association where the category fails
        {"/fan", {fanTest, fanTest}},                                        //
        {"test", {s1Test, fanTest, s1Test, fanTest}},                        //
        {" ", {docs, lower, none, empty, s1Test, fanTest, s1Test, fanTest}}, // a blank is a search text
        {"nothing like it", {}},                                             //
        {"", {docs, lower, none, empty, s1Test, fanTest, s1Test, fanTest}},  // an empty text shows all again
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Search.toStdString());
        // A single blank finds every row by its content: "Riverside Depot" and "Functional Test"
        // both contain one.
        project->search(each.Search);
        EXPECT_EQ(rows(), each.Shown);
    }
    EXPECT_TRUE(log.Contains("User filtered to DOCU on Project 900."));
    // Clearing the search is logged too, with nothing between the two spaces.
    EXPECT_TRUE(log.Contains("User filtered to  on Project 900."));

    // A blank category or association is never searched; a group that arrives while a filter stands shows as it
    // matches.
    auto blank = MakeTask({30, 0, 12, 0, "  ", "  ", 1, TaskStatus::Complete});
    // Two blanks would be found in the new group's category and association if blank texts were
    // searched. No other group has two in a row, so the list must stay empty.
    project->search("  ");
    Announce(blank);
    EXPECT_TRUE(rows().isEmpty());
    project->search("pre-f");
    // The new group has to pass the standing filter as it is added, and matches although the
    // search is in lower case.
    Announce(MakeTask({31, 0, 12, 0, "S2", "Pre-Functional", 1, TaskStatus::Complete}));
    EXPECT_EQ(rows(), QStringList({"Pre-Functional | S2"}));
}

// The title is the last non-empty part between slashes, trimmed. "Plant/ /" ends in a part of one
// blank, which trims to nothing and gives an empty title. "///" has no part at all and falls back
// to the parent's title.
TEST_F(WorkGroupsTest, ATappedGroupOpensItsTasksUnderTheLastNameOfItsAssociation)
{
    auto project = Tab(ParentEntityType::Project);
    auto first = Tab(ParentEntityType::System, s1);
    const struct
    {
        const char* Association;
        QString Title;
    } cases[] = {
        {"Riverside Depot", "Project"}, // the project itself keeps the parent's caption
        {"Plant / AHU-1 / Supply Fan ", "Supply Fan"},
        {"Plant/ /", ""},
        {"///", "Project"},
        {"", "Project"},
        {"S1", "S1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Association);
        // The key is written association first and category second, the reverse of how a row shows
        // them.
        const WorkViewItem group({each.Association, Documentation}, {});
        EXPECT_EQ(project->WorkListTitle(group), each.Title);
    }
    // The project's name as association gives the title of the tab's own parent, which is S1 on
    // this tab and not "Project".
    EXPECT_EQ(first->WorkListTitle(WorkViewItem({Depot, Documentation}, {})), "S1");

    // Row 1 of S1's tab is the group "S1/Fan", so the title is cut down to "Fan" while the page is
    // still given the tab's parent, the system.
    first->open(&Group(*first, 1));
    ASSERT_EQ(navigator.Pages.size(), 1);
    const auto& opened = navigator.Pages.last();
    EXPECT_EQ(opened.Page, App::Pages::WorkList);
    EXPECT_EQ(opened.Inputs["title"].toString(), "Fan");
    EXPECT_EQ(opened.Inputs["category"].toString(), FunctionalTest);
    // The page receives the group's own task records, so a change made there is a change to what
    // this tab shows.
    EXPECT_EQ(opened.Inputs["tasks"].value<QList<std::shared_ptr<Task>>>(), QList({DepotTask(3)}));
    EXPECT_EQ(opened.Inputs["system"].value<std::shared_ptr<System>>(), s1);
    EXPECT_EQ(opened.Inputs["parentType"].toInt(), int(ParentEntityType::System));
    EXPECT_EQ(opened.Inputs["project"].value<std::shared_ptr<ViewModels::ProjectRecords>>(), depotRecords);
    EXPECT_TRUE(log.Contains("Task group selected: Functional Test - S1/Fan."));
}

TEST_F(WorkGroupsTest, AddWorkOpensTheFormForTheParentAsTheTreeHoldsIt)
{
    // The tab was made on copies: the form is given the tree's own records, found two groups down.
    auto system = Tab(ParentEntityType::System, std::make_shared<System>(*s1));
    // The copies share their ids with the originals but not their addresses, so the pointer checks
    // below fail if a tab passes on the parent it was made with.
    auto subSystem = Tab(ParentEntityType::SubSystem, nullptr, std::make_shared<SubSystem>(*pump));
    auto project = Tab(ParentEntityType::Project);
    // The order of these three calls fixes the page indexes used below.
    project->addTask();
    system->addTask();
    subSystem->addTask();
    ASSERT_EQ(navigator.Pages.size(), 3);
    for (const auto& opened : navigator.Pages) {
        EXPECT_EQ(opened.Page, App::Pages::AddTask);
        EXPECT_EQ(opened.Inputs["project"].value<std::shared_ptr<ViewModels::ProjectRecords>>(), depotRecords);
    }
    EXPECT_EQ(navigator.Pages[0].Inputs["parentType"].toInt(), int(ParentEntityType::Project));
    // A project's form gets no system entry at all, rather than a null one.
    EXPECT_FALSE(navigator.Pages[0].Inputs.contains("system"));
    EXPECT_EQ(navigator.Pages[1].Inputs["parentType"].toInt(), int(ParentEntityType::System));
    EXPECT_EQ(navigator.Pages[1].Inputs["system"].value<std::shared_ptr<System>>(), s1);
    EXPECT_EQ(navigator.Pages[2].Inputs["parentType"].toInt(), int(ParentEntityType::SubSystem));
    EXPECT_EQ(navigator.Pages[2].Inputs["subSystem"].value<std::shared_ptr<SubSystem>>(), pump);
    EXPECT_TRUE(log.Contains("Add task button clicked on SubSystem 121."));

    // A parent that the tree does not hold opens nothing.
    auto stray = std::make_shared<System>();
    stray->Id = 77;
    auto strayTab = Tab(ParentEntityType::System, stray);
    strayTab->addTask();
    auto straySub = std::make_shared<SubSystem>();
    straySub->Id = 78;
    // The temporary tab lives to the end of the statement, long enough for the call.
    Tab(ParentEntityType::SubSystem, nullptr, straySub)->addTask();
    // Still the three pages from before, so neither stray parent opened a form.
    EXPECT_EQ(navigator.Pages.size(), 3);
    EXPECT_TRUE(log.Contains("Attemtping to add work to system 77 but that system wasn't found."));
    EXPECT_TRUE(log.Contains("Attemtping to add work to sub-system 78 but that sub-system wasn't found."));
    // The click is logged only once the parent has been found, so a failed attempt leaves just the
    // message above.
    EXPECT_FALSE(log.Contains("Add task button clicked on System 77."));
}

TEST_F(WorkGroupsTest, TheConstructorChecksTheParentOfItsTypeAndRefusesOtherTypes)
{
    // Returns the call without making it, so that ExpectRefused can run the constructor itself.
    // The arguments are captured by value, as make's own parameters are gone by then.
    const auto make = [&](std::shared_ptr<ViewModels::ProjectRecords> from, ParentEntityType type,
                          std::shared_ptr<System> system, std::shared_ptr<SubSystem> subSystem) {
        return [=, this] { WorkViewModel(Screen(), from, type, system, subSystem); };
    };
    const QString unrecognized = "Unrecognized parent type for the work groups.";
    // Each entry gives a name, the call, the argument expected to be blamed and the message. Most
    // calls also pass a parent of another kind, which must not stand in for the missing one. A
    // refused type blames no argument, hence the empty name.
    ExpectRefused({
        {"project missing", make(nullptr, ParentEntityType::Project, s1, fan), "project",
         "Project may not be null if type is project."},
        {"system missing", make(depotRecords, ParentEntityType::System, nullptr, fan), "system",
         "System may not be null if type is system."},
        {"sub-system missing", make(depotRecords, ParentEntityType::SubSystem, s1, nullptr), "subSystem",
         "SubSystem may not be null if type is sub system."},
        {"records missing for a system", make(nullptr, ParentEntityType::System, s1, nullptr), "project",
         "Project may not be null."},
        {"task parent", make(depotRecords, ParentEntityType::Task, s1, fan), "", unrecognized},
        {"issue parent", make(depotRecords, ParentEntityType::Issue, s1, fan), "", unrecognized},
    });
}

TEST_F(WorkGroupsTest, TheAddButtonShowsToAllButTheGuestRoles)
{
    const struct
    {
        const char* Email;
        bool Shows;
    } cases[] = {
        {"kim.tanaka@ardentcontrols.example", false},
        {"priya.nair@kesslerelectric.example", false},
        {"sam.okafor@northbridge.example", true},
        {"alex.morgan@northbridge.example", true},
    };
    // The user signs in before the tabs are made, and both tabs are new for each case, so the
    // result cannot be left over from the user before.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Email);
        SignIn(each.Email);
        EXPECT_EQ(Tab(ParentEntityType::Project)->CanAdd(), each.Shows);
        EXPECT_EQ(Tab(ParentEntityType::SubSystem, nullptr, fan)->CanAdd(), each.Shows);
    }
}

/// The demo project as downloaded, and a task made on the device under one of its systems.
class OfflineWorkTest : public ProjectsTest
{
protected:
    // Opens the project in the constructor, so that the records are ready when the test body
    // begins.
    OfflineWorkTest() { Open(); }
};

TEST_F(OfflineWorkTest, ATaskMadeOfflineKeepsItsOneRecordRowNotesAndFilesThroughTheSync)
{
    const auto system = SystemWithTasks();
    // Two tabs over the same records: the sync must leave the task in place on the system's tab
    // and on the project's.
    WorkViewModel tab(Screen(), records, ParentEntityType::System, system, nullptr);
    WorkViewModel project(Screen(), records, ParentEntityType::Project, nullptr, nullptr);
    QAbstractItemModelTester tester(tab.Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The demo project brings rows of its own, so the counts are compared with these and not with
    // fixed numbers.
    const int rows = tab.Items()->Count();
    const int projectRows = project.Items()->Count();

    const auto [task, note, file] = RecordOfflineTask(system, 2);
    // A copy of the number, because the sync changes the id inside the very record that task
    // points to.
    const int temporary = task->Id;
    ASSERT_EQ(Occurrences(task->Notes, note), 1);
    ASSERT_EQ(Occurrences(task->Files, file), 1);
    ASSERT_EQ(tab.Items()->Count(), rows + 1);
    // The pointer is kept to show later that the sync left this group in place and did not replace
    // it with an equal one.
    auto* group = tab.Groups().last();
    ASSERT_EQ(group->Tasks(), QList({task}));

    // The pass announces the task anew under the server's id: the records take it as a change of the one task.
    QSignalSpy removed(records.get(), &ViewModels::ProjectRecords::taskRemoved);
    QSignalSpy added(records.get(), &ViewModels::ProjectRecords::taskAdded);
    // The new id changes neither hours nor status, so the share must not be announced again.
    QSignalSpy shares(group, &WorkViewItem::completedHoursChanged);
    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    // Lets deferred removals run. A deletion of the temporary id that took the task with it would
    // show only after this.
    QCoreApplication::processEvents();
    EXPECT_EQ(removed.size(), 0);
    EXPECT_EQ(added.size(), 0);
    EXPECT_EQ(shares.size(), 0);
    // The checks that follow prove nothing unless the id has really changed, so the test stops
    // here if it has not.
    ASSERT_NE(task->Id, temporary);
    // The same record answers to the new id, and the temporary one finds nothing.
    EXPECT_EQ(records->FindTask(task->Id), task);
    EXPECT_EQ(records->FindTask(temporary), nullptr);
    EXPECT_EQ(Occurrences(system->Tasks, task), 1);
    EXPECT_EQ(tab.Items()->Count(), rows + 1);
    EXPECT_EQ(tab.Groups().last(), group);
    EXPECT_EQ(group->Tasks(), QList({task}));
    EXPECT_EQ(project.Items()->Count(), projectRows + 2); // a group of the project's, and one of the system's
    ASSERT_EQ(Occurrences(task->Notes, note), 1);
    ASSERT_EQ(Occurrences(task->Files, file), 1);
    // The note and file name their task by id, so they have to follow it to the new number or they
    // would lose their parent.
    EXPECT_EQ(note->TaskId, task->Id);
    EXPECT_EQ(file->TaskId, task->Id);
    // An empty queue shows that the task, note and file were all sent and that none waits for
    // another pass.
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 0);
}

} // namespace
} // namespace Vontarel::Testing
