/*
 * Tests the issue list's view model without a window, over the records the fixture loads. Lists
 * are built for a project, a system, a sub-system or a task, then changes are sent over the
 * message hub and the rows are read back through the model as a view would read them. Several
 * lists often stand over the same records, to show that a change reaches those that hold the issue
 * and passes the others by. Navigation and log lines are checked on what the fixture recorded.
 */
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "ViewModels/Issues/IssueListViewModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Converters::ParentEntityType;
using Messaging::EntityAddedMessage;
using Messaging::EntityDeletedMessage;
using Messaging::EntityUpdatedMessage;
using ViewModels::IssueListIemViewModel;
using ViewModels::IssueListViewModel;
using ViewModels::SearchableList;
namespace MessageIds = Messaging::MessageIds;

const QString Ahu1 = QStringLiteral("AHU-1 Ward Supply");
const QString Ch1 = QStringLiteral("CH-1 Chiller");

class IssueListTest : public ProjectsTest
{
protected:
    // Opens the project here rather than in a test, so that the records are loaded before the
    // constructor of a derived fixture looks up systems in them.
    explicit IssueListTest(const QString& email = "sam.okafor@northbridge.example")
        : ProjectsTest(email)
    {
        Open();
    }

    // Searches depth first: a group's own systems, then its child groups, and the first match
    // wins. A name that is not found marks the test as failed but does not stop it, and the null
    // goes back to the caller.
    std::shared_ptr<System> SystemNamed(const QString& name) const
    {
        // Held in a std::function so that the lambda can call itself by name. A list that is
        // absent counts as empty.
        const std::function<std::shared_ptr<System>(const ChildList<SystemGroup>&)> find = [&](const auto& groups) {
            for (const auto& group : groups.value_or(QList<std::shared_ptr<SystemGroup>>())) {
                for (const auto& system : group->Systems.value_or(QList<std::shared_ptr<System>>()))
                    if (system->SystemName == name)
                        return system;
                if (auto below = find(group->Children))
                    return below;
            }
            return std::shared_ptr<System>();
        };
        auto system = find(records->Project()->Systems);
        if (!system)
            ADD_FAILURE() << "no system " << name.toStdString();
        return system;
    }

    // Looks at the system's direct sub-systems. As with SystemNamed, a miss records a failure and
    // returns null.
    static std::shared_ptr<SubSystem> SubSystemNamed(const System& system, const QString& name)
    {
        for (const auto& subSystem : system.SubSystems.value_or(QList<std::shared_ptr<SubSystem>>()))
            if (subSystem->SubItemName == name)
                return subSystem;
        ADD_FAILURE() << "no sub-system " << name.toStdString();
        return nullptr;
    }

    // The overloads pass the one parent that fits their type and null for the others, so a list
    // cannot draw on a record it was not meant for.
    std::unique_ptr<IssueListViewModel> ListOf(const std::shared_ptr<System>& system)
    {
        return std::make_unique<IssueListViewModel>(Screen(), records, ParentEntityType::System, system, nullptr,
                                                    nullptr);
    }
    std::unique_ptr<IssueListViewModel> ListOf(const std::shared_ptr<SubSystem>& subSystem)
    {
        return std::make_unique<IssueListViewModel>(Screen(), records, ParentEntityType::SubSystem, nullptr, subSystem,
                                                    nullptr);
    }
    std::unique_ptr<IssueListViewModel> ProjectList()
    {
        return std::make_unique<IssueListViewModel>(Screen(), records, ParentEntityType::Project, nullptr, nullptr,
                                                    nullptr);
    }

    // Leaves the other fields at their defaults, among them the status, which reads as "Open". The
    // caller sets SystemId or SubSystemId before announcing the issue, as that decides which lists
    // take it.
    static std::shared_ptr<Issue> NewIssue(int id, const QString& identifier, const QString& description)
    {
        auto issue = std::make_shared<Issue>();
        issue->Id = id;
        issue->IssueIdentifier = identifier;
        issue->IssueDescription = description;
        return issue;
    }

    // Tests read the records and the lists straight after this call, without running the event
    // loop, so they rely on the hub having delivered the message by the time Send returns.
    void Announce(const std::shared_ptr<Issue>& issue)
    {
        context->Hub().Send<EntityAddedMessage, std::shared_ptr<Issue>>(MessageIds::IssueAdded, issue);
    }
    // The issue may be the record itself, changed in place, or a separate object with the same Id;
    // the tests use both.
    void AnnounceUpdate(const std::shared_ptr<Issue>& issue)
    {
        context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Issue>>(MessageIds::IssueUpdated, issue);
    }

    /// The rows on show, by identifier, in their order.
    static QStringList Shown(const SearchableList& items)
    {
        // Goes through the model's rows, so what the filter hides is left out.
        QStringList shown;
        for (int row = 0; row < items.rowCount(); ++row)
            shown.append(Row(items, row).IssueIdentifier());
        return shown;
    }
    // The row must be below rowCount(), as the pointer is dereferenced unchecked. The reference is
    // to the list's own row object and is good only while that row exists.
    static IssueListIemViewModel& Row(const SearchableList& items, int row)
    {
        return *items.data(items.index(row), SearchableList::RowRole).value<IssueListIemViewModel*>();
    }
    /// How many rows, shown or not, hold an issue with that id.
    static int RowsWithId(const SearchableList& items, int id)
    {
        // Items() holds the hidden rows as well, so a duplicate cannot escape behind a filter. The
        // static cast is unchecked and relies on the list holding issue rows and nothing else.
        return int(std::count_if(items.Items().begin(), items.Items().end(), [&](const QObject* row) {
            return static_cast<const IssueListIemViewModel*>(row)->Issue()->Id == id;
        }));
    }
};

TEST_F(IssueListTest, TheConstructorChecksTheParentOfItsTypeAndRefusesTypesWithoutIssues)
{
    const auto system = SystemNamed(Ahu1);
    const auto subSystem = SubSystemNamed(*system, "Filter Bank");
    auto task = std::make_shared<Task>();
    task->Id = 4242;
    // The constructor is run later, inside ExpectRefused, so the lambda copies the arguments: they
    // belong to this call and are gone once it returns.
    const auto make = [&](std::shared_ptr<ViewModels::ProjectRecords> from, ParentEntityType type,
                          std::shared_ptr<System> s, std::shared_ptr<SubSystem> sub, std::shared_ptr<Task> t) {
        return [=, this] { IssueListViewModel(Screen(), from, type, s, sub, t); };
    };
    const QString unrecognized = "Unrecognized parent type for Issue List.";
    // In the cases for a missing parent the other arguments are mostly filled in, so that the
    // refusal must name the one that its type needs. Missing records have two messages, one for a
    // project list and another for a list of a system.
    const std::vector<Refusal> cases{
        {"sub-system missing", make(records, ParentEntityType::SubSystem, system, nullptr, task), "subSystem",
         "SubSystem may not be null if type is sub system."},
        {"project missing", make(nullptr, ParentEntityType::Project, system, subSystem, task), "project",
         "Project may not be null if type is project."},
        {"system missing", make(records, ParentEntityType::System, nullptr, subSystem, task), "system",
         "System may not be null if type is system."},
        {"task missing", make(records, ParentEntityType::Task, system, subSystem, nullptr), "task",
         "Task may not be null if type is task."},
        {"records missing for a system", make(nullptr, ParentEntityType::System, system, nullptr, nullptr), "project",
         "Project may not be null."},
        {"issue parent", make(records, ParentEntityType::Issue, system, subSystem, task), "", unrecognized},
        {"note parent", make(records, ParentEntityType::Note, system, subSystem, task), "", unrecognized},
        {"unknown parent", make(records, ParentEntityType(17), system, subSystem, task), "", unrecognized},
    };
    ExpectRefused(cases);

    // Only the record of the type is kept: a sub-system list given a system too lists the sub-system's own.
    IssueListViewModel subSystemList(Screen(), records, ParentEntityType::SubSystem, system, subSystem, task);
    EXPECT_EQ(subSystemList.Title(), "Issues");
    EXPECT_EQ(subSystemList.ParentId(), subSystem->Id);
    EXPECT_EQ(subSystemList.Parent().System, nullptr);
    EXPECT_EQ(subSystemList.Items()->Count(), int(subSystem->Issues->size()));
    IssueListViewModel taskList(Screen(), records, ParentEntityType::Task, nullptr, nullptr, task);
    EXPECT_EQ(taskList.Title(), "Task Issues");
    EXPECT_EQ(taskList.ParentId(), 4242);
    // A task without issues gives an empty list, not a refusal.
    EXPECT_EQ(taskList.Items()->Count(), 0);
}

TEST_F(IssueListTest, ASystemListsItsOwnAndItsSubSystemsIssuesOnceAndGainsRowsForNewOnes)
{
    const auto system = SystemNamed(Ahu1);
    const auto filters = SubSystemNamed(*system, "Filter Bank");
    const auto ch1 = SystemNamed(Ch1);
    // An issue that stands under the system and under one of its sub-systems is still one row.
    auto both = NewIssue(990101, "SAH-901", "Both the system and its filters");
    both->SystemId = system->Id;
    both->SubSystemId = filters->Id;
    Announce(both);
    // Makes sure the issue really stands in both places; otherwise the check for a single row
    // further down would prove nothing.
    ASSERT_EQ(Occurrences(system->Issues, both), 1);
    ASSERT_EQ(Occurrences(filters->Issues, both), 1);

    // Built after the first announcement and before the next, so these lists read one issue from
    // the records and learn of the other by message.
    auto list = ListOf(system);
    auto project = ProjectList();
    auto other = ListOf(ch1);
    // Follows the model's signals through the whole test and aborts as soon as they contradict its
    // contents, for instance when rows appear without notice.
    QAbstractItemModelTester tester(list->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto& items = *list->Items();
    QStringList expected;
    QSet<int> seen;
    // The system's own issues come first, then those of its sub-system. The issue 990101 is in
    // both: it is taken from the system's list and skipped in the second, as its Id is in the set
    // by then. The comparison also relies on the system's other sub-systems adding no rows.
    for (const auto& issues : {system->Issues, filters->Issues})
        for (const auto& issue : *issues)
            if (!seen.contains(issue->Id)) {
                seen.insert(issue->Id);
                expected.append(issue->IssueIdentifier);
            }
    EXPECT_EQ(Shown(items), expected);
    EXPECT_EQ(RowsWithId(items, both->Id), 1);
    const int projectRows = project->Items()->Count();
    const int otherRows = other->Items()->Count();

    // A new issue of a sub-system comes last on the system's list and the project's, and once however often it is
    // announced; another system's list does not take it.
    auto added = NewIssue(990102, "SAH-902", "Filter frame bent");
    // SystemId stays unset, so the system's list has to recognise the issue by its sub-system.
    added->SubSystemId = filters->Id;
    Announce(added);
    // A second object with the same Id: a repeat must be told by the Id, not by the pointer.
    Announce(std::make_shared<Issue>(*added));
    EXPECT_EQ(Shown(items).last(), "SAH-902");
    EXPECT_EQ(RowsWithId(items, added->Id), 1);
    EXPECT_EQ(project->Items()->Count(), projectRows + 1);
    EXPECT_EQ(Shown(*project->Items()).last(), "SAH-902");
    EXPECT_EQ(other->Items()->Count(), otherRows);

    // An update shows on every list that holds the issue, status, glyphs and all, read from the row's own record.
    const int row = int(items.Count()) - 1;
    EXPECT_EQ(Row(items, row).Status(), "Open");
    EXPECT_FALSE(Row(items, row).HasNotes());
    // Each list has its own row object for the issue, so each gets its own spy.
    QSignalSpy systemRow(&Row(items, row), &IssueListIemViewModel::changed);
    QSignalSpy projectRow(&Row(*project->Items(), project->Items()->Count() - 1), &IssueListIemViewModel::changed);
    // The changes go into a copy, so the rows can show them only if the values of the message are
    // taken over, not because the test altered an object that they share.
    auto copy = std::make_shared<Issue>(*added);
    copy->IssueOwnerStatus = IssueStatusEnum::AwaitingVerification;
    copy->Priority = "High";
    AnnounceUpdate(copy);
    // One update must give one signal per row, not one for each field that changed.
    EXPECT_EQ(systemRow.count(), 1);
    EXPECT_EQ(projectRow.count(), 1);
    EXPECT_EQ(Row(items, row).Status(), "Awaiting Verification");
    EXPECT_EQ(Row(items, row).StatusColor(), QColor(0xFFE4D836));
    EXPECT_EQ(Row(items, row).Priority(), "High");

    auto note = std::make_shared<Note>();
    note->Id = 990103;
    // The note is tied to its issue by this Id alone.
    note->IssueId = added->Id;
    note->NoteText = "Frame replaced";
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    AnnounceUpdate(added);
    EXPECT_TRUE(Row(items, row).HasNotes());
    EXPECT_FALSE(Row(items, row).HasFiles());

    // A deleted issue leaves every list.
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::IssueDeleted, added->Id);
    // Lets events that are still queued run before the rows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(RowsWithId(items, added->Id), 0);
    EXPECT_EQ(project->Items()->Count(), projectRows);
}

/// Four issues of a coil with nothing on it yet, whose texts tell the search rules apart.
class IssueSearchTest : public IssueListTest
{
protected:
    // Announces the issues first and builds the list last, so that its rows come from the records
    // in the order T-1 to T-4.
    IssueSearchTest()
    {
        system = SystemNamed(Ahu1);
        coil = SubSystemNamed(*system, "Cooling Coil");
        // Noon UTC keeps the day the same in any time zone up to twelve hours behind and less than
        // twelve ahead, so "jul 15" does not hang on where the test runs.
        const auto due = [](int month, int day) {
            return DateTime::FromQDateTime(QDateTime(QDate(2024, month, day), QTime(12, 0), QTimeZone::utc()));
        };
        // The texts overlap on purpose. T-1 is open by status while T-2 is closed but has "open"
        // inside "Reopened"; T-3 holds two blanks between words, and T-4 nothing but blanks.
        const struct
        {
            const char* Identifier;
            const char* Description;
            IssueStatusEnum Status;
            const char* Priority;
            int Month, Day;
        } issues[] = {
            {"T-1", "Valve\r\nleaks", IssueStatusEnum::Open, "High", 7, 15},
            {"T-2", "Reopened after the test", IssueStatusEnum::Closed, "Low", 3, 3},
            {"T-3", "Paint  touch-up", IssueStatusEnum::AwaitingVerification, "Medium", 3, 4},
            {"T-4", "   ", IssueStatusEnum::Closed, "Low", 3, 5},
        };
        // Raised before use, so T-1 gets 990201 and T-4 gets 990204. The next test looks issues up
        // by these numbers.
        int id = 990200;
        for (const auto& each : issues) {
            auto issue = NewIssue(++id, each.Identifier, each.Description);
            issue->SubSystemId = coil->Id;
            issue->IssueOwnerStatus = each.Status;
            issue->Priority = each.Priority;
            issue->DueBy = due(each.Month, each.Day);
            issue->AssignedToIndividualEmail = "jo.lindqvist@northbridge.example";
            issue->AssociatedWith = "Cooling Coil";
            Announce(issue);
        }
        list = ListOf(coil);
    }

    std::shared_ptr<System> system;
    std::shared_ptr<SubSystem> coil;
    // As a member of the derived fixture it is destroyed before the records and the context, which
    // belong to the base.
    std::unique_ptr<IssueListViewModel> list;
};

TEST_F(IssueSearchTest, ASearchShowsTheRowsOneOfWhoseSevenTextsHoldsItWhateverItsCase)
{
    QAbstractItemModelTester tester(list->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(Shown(*list->Items()), QStringList({"T-1", "T-2", "T-3", "T-4"}));
    // The cases run in order on one list, so each search must replace the one before, also where
    // it shows more rows. In "valve leaks" the two characters of the line break count as a single
    // blank; the last case must bring the rows back after a search that matched none.
    const struct
    {
        QString Search;
        QStringList Shown;
    } cases[] = {
        {"OPEN", {"T-1", "T-2"}},                  // the status Open, and "Reopened"
        {"open", {"T-1", "T-2"}},                  //
        {"valve leaks", {"T-1"}},                  // a line break reads as a blank
        {"jul 15", {"T-1"}},                       // the due date as the row shows it
        {"mar", {"T-2", "T-3", "T-4"}},            //
        {"  ", {"T-3"}},                           // two blanks: a description of blanks only is not searched
        {" ", {"T-1", "T-2", "T-3", "T-4"}},       // a blank is a search text: every date holds one
        {"MEDIUM", {"T-3"}},                       // the priority
        {"awaiting v", {"T-3"}},                   // the status in words
        {"jo.lind", {"T-1", "T-2", "T-3", "T-4"}}, // the assignee
        {"t-4", {"T-4"}},                          // the identifier
        {"nothing like it", {}},                   //
        {"", {"T-1", "T-2", "T-3", "T-4"}},        // an empty text shows all again
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Search.toStdString());
        list->search(each.Search);
        EXPECT_EQ(Shown(*list->Items()), each.Shown);
    }
    // Each change is logged as typed.
    EXPECT_TRUE(log.Contains(QString("User filtered to OPEN on SubSystem %1.").arg(coil->Id)));
    // The text is empty, so the two blanks around it stand side by side.
    EXPECT_TRUE(log.Contains(QString("User filtered to  on SubSystem %1.").arg(coil->Id)));
}

TEST_F(IssueSearchTest, RowsAddedOrChangedWhileAFilterStandsShowAsTheyNowMatch)
{
    QAbstractItemModelTester tester(list->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    list->search("open");
    ASSERT_EQ(Shown(*list->Items()), QStringList({"T-1", "T-2"}));

    // Matches twice over, by its default status Open and by "Opening".
    auto matching = NewIssue(990301, "T-5", "Opening too small");
    matching->SubSystemId = coil->Id;
    Announce(matching);
    auto other = NewIssue(990302, "T-6", "Label missing");
    other->SubSystemId = coil->Id;
    // Neither the status nor the description holds "open" now, so the row must be taken in but
    // stay hidden until the issue reopens.
    other->IssueOwnerStatus = IssueStatusEnum::Closed;
    Announce(other);
    EXPECT_EQ(Shown(*list->Items()), QStringList({"T-1", "T-2", "T-5"}));

    // Issues that reopen take their places in the order, in the middle and at the end; T-1 closes and hides.
    for (const int id : {990203, 990302}) {
        const auto reopened = records->FindIssue(id);
        ASSERT_TRUE(reopened);
        reopened->IssueOwnerStatus = IssueStatusEnum::Open;
        AnnounceUpdate(reopened);
    }
    const auto t1 = records->FindIssue(990201);
    ASSERT_TRUE(t1);
    // The status was the only text of T-1 that held "open". T-2 is closed as well but stays on
    // show for its "Reopened".
    t1->IssueOwnerStatus = IssueStatusEnum::Closed;
    AnnounceUpdate(t1);
    EXPECT_EQ(Shown(*list->Items()), QStringList({"T-2", "T-3", "T-5", "T-6"}));

    list->search("");
    EXPECT_EQ(Shown(*list->Items()), QStringList({"T-1", "T-2", "T-3", "T-4", "T-5", "T-6"}));
}

// An issue written without a connection starts with a temporary Id and the bare prefix as its
// identifier, and gets its final ones from the server at the sync. The lists must follow that
// change on the row they have, neither losing it nor adding a second.
TEST_F(IssueListTest, AnIssueMadeOfflineKeepsItsOneRowThroughTheSyncAlsoWhileFiltered)
{
    const auto system = SystemNamed(Ahu1);
    auto systemList = ListOf(system);
    auto project = ProjectList();
    QAbstractItemModelTester tester(systemList->Items(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Set before the issue exists, so its row arrives under the filter and has to stay on show
    // through the sync.
    systemList->search("written offline");

    server.SetOffline(true);
    auto issue = NewIssue(0, records->Project()->IssuePrefix, "Written offline");
    issue->SystemId = system->Id;
    issue->ProjectId = projectId;
    // The store's result replaces the issue, as it carries the temporary Id that stands in for the
    // 0 given here.
    issue = Await(context->Store().AddIssueAsync(issue, true));
    ASSERT_TRUE(issue);
    Announce(issue);
    // Copied now, because the sync changes the Id within this same object.
    const int temporary = issue->Id;
    ASSERT_EQ(Shown(*systemList->Items()), QStringList({records->Project()->IssuePrefix}));
    const int projectRows = project->Items()->Count();

    server.SetOffline(false);
    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    // Runs what the sync may have left in the queue before the lists are read.
    QCoreApplication::processEvents();
    ASSERT_NE(issue->Id, temporary);
    EXPECT_NE(issue->IssueIdentifier, records->Project()->IssuePrefix);
    EXPECT_EQ(Shown(*systemList->Items()), QStringList({issue->IssueIdentifier}));
    EXPECT_EQ(RowsWithId(*systemList->Items(), issue->Id), 1);
    EXPECT_EQ(RowsWithId(*systemList->Items(), temporary), 0);
    // The count is as it was before the sync: the issue took its new Id on the row it had.
    EXPECT_EQ(project->Items()->Count(), projectRows);
    EXPECT_EQ(RowsWithId(*project->Items(), issue->Id), 1);

    // The row opens the very record, under the server's id.
    systemList->open(&Row(*systemList->Items(), 0));
    ASSERT_EQ(navigator.Pages.size(), 1);
    EXPECT_EQ(navigator.Pages.last().Page, App::Pages::IssueTab);
    // Compares the pointers, so an equal copy of the issue would not pass.
    EXPECT_EQ(navigator.Pages.last().Inputs["issue"].value<std::shared_ptr<Issue>>(), issue);
    EXPECT_EQ(navigator.Pages.last().Inputs["project"].value<std::shared_ptr<ViewModels::ProjectRecords>>(), records);
    EXPECT_TRUE(log.Contains(QString("Issue selected: %1 from issue list page.").arg(issue->Id)));
}

TEST_F(IssueListTest, TheAddButtonShowsToAllButAGuestAndOpensTheFormForTheParent)
{
    const auto system = SystemNamed(Ahu1);
    const struct
    {
        const char* Email;
        bool Shows;
    } cases[] = {
        {"kim.tanaka@ardentcontrols.example", false},
        {"priya.nair@kesslerelectric.example", true},
        {"sam.okafor@northbridge.example", true},
        {"alex.morgan@northbridge.example", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Email);
        // The lists are built after the sign-in, anew for each user, so that CanAdd() answers for
        // the user now signed in.
        SignIn(each.Email);
        EXPECT_EQ(ListOf(system)->CanAdd(), each.Shows);
        EXPECT_EQ(ProjectList()->CanAdd(), each.Shows);
    }

    // The last user of the loop is still signed in, and is one who may add issues.
    auto list = ListOf(system);
    list->addIssue();
    ASSERT_EQ(navigator.Pages.size(), 1);
    const auto& inputs = navigator.Pages.last().Inputs;
    EXPECT_EQ(navigator.Pages.last().Page, App::Pages::AddIssue);
    EXPECT_EQ(inputs["parentType"].toInt(), int(ParentEntityType::System));
    EXPECT_EQ(inputs["system"].value<std::shared_ptr<System>>(), system);
    EXPECT_EQ(inputs["project"].value<std::shared_ptr<ViewModels::ProjectRecords>>(), records);
    // The parents that do not apply are left out of the inputs altogether instead of being passed
    // as null.
    EXPECT_FALSE(inputs.contains("subSystem"));
    EXPECT_TRUE(log.Contains(QString("Add issue clicked on System %1.").arg(system->Id)));
}

} // namespace
} // namespace Vontarel::Testing
