/*
 * Drives the project list view model against a test server and checks what its rows, the dialogs,
 * the navigator and the local store hold afterwards. The usual path is Load(), then OpenAsync on a
 * row, then a look at the records handed to the page that was opened. Tests about waiting changes
 * edit a system name while the server is offline, so the change stays in the store until a sync. A
 * load replaces the row objects, so rows are fetched anew after it, and names or ids needed later
 * are copied first.
 */
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "ViewModels/Projects/ProjectViewModel.h"
#include "ViewModels/Projects/ProjectsListViewModel.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "ViewModels/Systems/SystemDetailsViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using Resx::AppResources;
using ViewModels::ProjectSummaryViewModel;

// Reads the names through the model's rows and RowRole, as a view would, so the result reflects
// the current search and the row order.
QStringList Shown(const ViewModels::SearchableList& list)
{
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row)
        names.append(
            list.index(row).data(ViewModels::SearchableList::RowRole).value<ProjectSummaryViewModel*>()->Name());
    return names;
}

// Fatal mode makes the model tester abort the run as soon as the list model breaks the item model
// rules, so each test also checks the model's signals and indexes without saying so.
class ProjectListTest : public ProjectsTest
{
protected:
    ProjectListTest()
        : list(Screen())
        , tester(list.Items(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
    }

    // An index past the end gives a null pointer, which is why tests that use two rows assert the
    // size first.
    ProjectSummaryViewModel* Row(int index)
    {
        return static_cast<ProjectSummaryViewModel*>(list.Items()->Items().value(index));
    }

    // The first row with this name wins, and null comes back when there is none. It serves tests
    // where a reload may have moved or replaced the rows.
    ProjectSummaryViewModel* Row(const QString& name)
    {
        for (auto* row : list.Items()->Items())
            if (static_cast<ProjectSummaryViewModel*>(row)->Name() == name)
                return static_cast<ProjectSummaryViewModel*>(row);
        return nullptr;
    }

    // Await returns once the load has ended, so the two checks prove that the busy dialog was
    // closed and the fetching flag cleared, also when the server refused the load.
    void Load()
    {
        Await(list.LoadProjectListAsync());
        EXPECT_EQ(dialogs.BusyOpen, 0);
        EXPECT_FALSE(list.IsFetching());
    }

    // Requests compares the end of the path, so the slash before the id matters: id 12 does not
    // count a download of "api/projects/112", nor the "api/projects/CheckConnection" request.
    int Downloads(int id) const { return int(Requests("GET", QString("api/projects/%1").arg(id)).size()); }

    // The index counts pages of every kind in the order they were opened, login pages included. A
    // missing page or input gives a null pointer. Comparing two results tells whether two pages
    // share one records object.
    std::shared_ptr<ViewModels::ProjectRecords> Opened(int index) const
    {
        return navigator.Pages.value(index)
            .Inputs.value("project")
            .value<std::shared_ptr<ViewModels::ProjectRecords>>();
    }

    // Must stay declared before the tester, which is built from this list's model and has to be
    // destroyed ahead of it.
    ViewModels::ProjectsListViewModel list;
    QAbstractItemModelTester tester;
};

// The expected names come from the rows themselves before the first search, so the test does not
// depend on which projects the server offers.
TEST_F(ProjectListTest, SearchShowsTheMatchingRowsInOrderAndANewLoadKeepsTheStandingText)
{
    Load();
    ASSERT_GE(list.Items()->Items().size(), 2);
    const QStringList all = Shown(*list.Items());
    const QString name = Row(0)->Name();
    // The last word of the name, so "North Plant" gives "Plant"; its mid(1), "lant", then proves
    // that a match may start inside a word.
    const QString word = name.section(' ', -1);
    const QString year = Row(0)->LastActivity().right(4);

    // Walks the rows in list order, so comparing its result with Shown also checks that a search
    // keeps the order.
    const auto matching = [&](const std::function<bool(const ProjectSummaryViewModel&)>& test) {
        QStringList names;
        for (auto* row : list.Items()->Items())
            if (test(*static_cast<ProjectSummaryViewModel*>(row)))
                names.append(static_cast<ProjectSummaryViewModel*>(row)->Name());
        return names;
    };
    struct Case
    {
        QString Text;
        QStringList Expected;
    };
    // The order counts, because each search follows on the one before: the empty text must bring
    // back the rows that "." hid, and the repeated word must find its rows again after a text
    // without matches. "*" and "." show that the text is taken literally, not as a pattern.
    const QList<Case> cases{
        {word.toUpper(), matching([&](const auto& row) { return row.Name().toLower().contains(word.toLower()); })},
        {word.mid(1), matching([&](const auto& row) { return row.Name().toLower().contains(word.mid(1).toLower()); })},
        {year,
         matching([&](const auto& row) { return row.Name().contains(year) || row.LastActivity().contains(year); })},
        {" ", all}, // every date text holds a blank
        {"*", {}},
        {".", matching([](const auto& row) { return row.Name().contains('.'); })},
        {"", all},
        {word.toUpper() + "x", {}},
        {word.toUpper(), matching([&](const auto& row) { return row.Name().toLower().contains(word.toLower()); })},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Text.toStdString());
        list.Search(test.Text);
        EXPECT_EQ(Shown(*list.Items()), test.Expected);
        EXPECT_EQ(list.Items()->Count(), test.Expected.size());
    }
    // The two blanks in a row are where the empty search text was put into the message.
    EXPECT_TRUE(log.Contains("User filtered to  on projects list page."));

    // A reload while a search stands shows only the new rows that match it, never the old ones.
    QSignalSpy reset(list.Items(), &QAbstractItemModel::modelReset);
    // The old row pointers serve only for comparing addresses after the reload; they are not to be
    // dereferenced then.
    const auto before = list.Items()->Items();
    list.Search(name);
    Load();
    EXPECT_EQ(Shown(*list.Items()), QStringList{name});
    EXPECT_NE(list.Items()->index(0).data(ViewModels::SearchableList::RowRole).value<QObject*>(), before.first());
    list.Search("");
    EXPECT_EQ(Shown(*list.Items()), all);
    // Searches and the reload must reach the view as row changes. A model reset would make an
    // attached view lose its selection and current item.
    EXPECT_EQ(reset.size(), 0);
}

// Both the second load and the opening are refused, so a single message and a single login page
// prove that the second refusal does not repeat what the first one showed.
TEST_F(ProjectListTest, ALoadOrAnOpeningRefusedForTheSignInClosesTheBusyDialogAndShowsOneLoginPage)
{
    Load();
    const auto rows = Shown(*list.Items());
    ASSERT_FALSE(rows.isEmpty());
    server.ExpireTokens();
    Load();
    // A refused load leaves the earlier rows in place, which also gives the opening below a row to
    // act on.
    EXPECT_EQ(Shown(*list.Items()), rows);
    Await(list.OpenAsync(Row(0)));
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelNotAuthorized()});
    EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
    EXPECT_EQ(navigator.Count(App::Pages::ProjectTab), 0);
    // Id 0 means that no project is open: the refused opening must not leave its project set as
    // the current one.
    EXPECT_EQ(context->Project().ProjectId(), 0);
}

TEST_F(ProjectListTest, ARowReusesItsProjectOnlyWhileTheStoreHoldsIt)
{
    Load();
    ASSERT_GE(list.Items()->Items().size(), 2);
    auto* first = Row(0);
    auto* second = Row(1);

    // A tap on another row while the first is being opened is ignored.
    auto opening = list.OpenAsync(first);
    // The first opening is still pending here; it is awaited only after this second tap has
    // returned.
    Await(list.OpenAsync(second));
    Await(std::move(opening));
    EXPECT_EQ(Downloads(second->Id()), 0);
    Await(list.OpenAsync(first));
    EXPECT_EQ(Downloads(first->Id()), 1);
    // Has to be an assertion that stops the test: without two pages, both Opened calls could give
    // null and would compare equal.
    ASSERT_EQ(navigator.Count(App::Pages::ProjectTab), 2);
    EXPECT_EQ(Opened(0), Opened(1));
    EXPECT_EQ(context->Project().ProjectId(), first->Id());

    // The second download replaces the stored project: the first row's records are no longer the store's.
    Await(list.OpenAsync(second));
    Await(list.OpenAsync(first));
    EXPECT_EQ(Downloads(first->Id()), 2);
    // Pages 0 and 1 are the first row's two openings, 2 is the second row's and 3 is the first
    // row's again, so 3 against 0 compares the records before and after the new download.
    EXPECT_NE(Opened(3), Opened(0));
    EXPECT_EQ(Opened(3)->Project()->Id, first->Id());
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
    EXPECT_EQ(dialogs.BusyOpen, 0);
}

// Opening another project would replace the stored one and lose its unsent edit, so that opening
// has to fail with a message, and the list falls back to the stored project alone.
TEST_F(ProjectListTest, WhileChangesWaitOnlyTheStoredProjectOpensAndNothingIsDownloaded)
{
    Load();
    ASSERT_GE(list.Items()->Items().size(), 2);
    // Copied now because the list replaces its rows further down, while the names and the id are
    // still needed for the expected texts.
    const QString storedName = Row(0)->Name();
    const QString otherName = Row(1)->Name();
    const int otherId = Row(1)->Id();
    Await(list.OpenAsync(Row(0)));
    const auto records = Opened(0);
    projectId = records->Project()->Id;

    // With the server offline the edit is saved in the store only and counts as one pending
    // change. The server is back before the taps, so a missing download cannot be put down to the
    // connection.
    server.SetOffline(true);
    const auto system = records->FindSystem(records->Project()->Worklist->first()->SystemId);
    ViewModels::SystemDetailsViewModel details(Screen(), records, system);
    dialogs.Answer(QString("Edited offline"));
    EXPECT_EQ(Await(details.EditAsync("Name")), ViewModels::EditOutcome::Saved);
    server.SetOffline(false);
    ASSERT_EQ(context->Store().GetPendingSyncCount(projectId), 1);

    // A row of the list shown before the edit: tapping it must not download over the unsent work.
    Await(list.OpenAsync(Row(otherName)));
    EXPECT_EQ(dialogs.Messages, QStringList{Format(AppResources::LabelTextDownloadingProjectError(), otherName)});
    EXPECT_TRUE(log.Contains(Format("Error downloading project {0} ({1}).", otherName, otherId)));
    EXPECT_EQ(Shown(*list.Items()), QStringList{storedName});
    EXPECT_EQ(Row(storedName)->UnsyncedCount(), 1);
    // The one tab page is that of the opening before the edit; the refused tap added none.
    EXPECT_EQ(navigator.Count(App::Pages::ProjectTab), 1);

    // The new row holds no records yet: it opens the stored copy, with the edit, without a download.
    Await(list.OpenAsync(Row(storedName)));
    // Still the single download from the start of the test.
    EXPECT_EQ(Downloads(projectId), 1);
    ASSERT_EQ(navigator.Count(App::Pages::ProjectTab), 2);
    EXPECT_EQ(Opened(navigator.Pages.size() - 1)->FindSystem(system->Id)->SystemName, "Edited offline");
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 1);
}

// With an edit waiting, a connection check that fails for technical reasons lets the stored copy
// open, while a refused sign-in leads to the login page instead.
TEST_F(ProjectListTest, WhileChangesWaitTheStoredProjectOpensUnlessTheServerRefusesTheSignIn)
{
    Load();
    Await(list.OpenAsync(Row(0)));
    const auto opened = Opened(0);
    projectId = opened->Project()->Id;
    server.SetOffline(true);
    const auto system = opened->FindSystem(opened->Project()->Worklist->first()->SystemId);
    ViewModels::SystemDetailsViewModel details(Screen(), opened, system);
    dialogs.Answer(QString("Edited offline"));
    EXPECT_EQ(Await(details.EditAsync("Name")), ViewModels::EditOutcome::Saved);
    server.SetOffline(false);
    ASSERT_EQ(context->Store().GetPendingSyncCount(projectId), 1);

    struct Case
    {
        const char* Name;
        std::function<void()> Answer; ///< how the server meets the connection check
        bool Refused;
    };
    // The refused sign-in has to stay last: the loop takes back the offline state and the faults
    // after each case, but nothing renews the expired tokens.
    const Case cases[] = {
        {"out of reach", [&] { server.SetOffline(true); }, false},
        {"failing", [&] { server.AddFault({"GET", "api/projects/CheckConnection", Fault::Status, 500}); }, false},
        {"refusing the sign-in", [&] { server.ExpireTokens(); }, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        // Runs before the case upsets the server, so the load itself succeeds and only the opening
        // meets the trouble.
        Load(); // rows that hold no records yet
        const int tabs = navigator.Count(App::Pages::ProjectTab);
        dialogs.Messages.clear();
        // Drops the download made by the first opening, so that the counts below cover this case
        // alone.
        server.ClearRequests();
        each.Answer();
        Await(list.OpenAsync(Row(0)));
        server.SetOffline(false);
        server.ClearFaults();
        EXPECT_EQ(Downloads(projectId), 0);
        EXPECT_EQ(dialogs.BusyOpen, 0);
        if (each.Refused) {
            EXPECT_EQ(Requests("GET", "api/projects/CheckConnection").size(), 1);
            EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelNotAuthorized()});
            EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
            EXPECT_EQ(navigator.Count(App::Pages::ProjectTab), tabs);
            continue;
        }
        EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
        ASSERT_EQ(navigator.Count(App::Pages::ProjectTab), tabs + 1);
        EXPECT_EQ(Opened(int(navigator.Pages.size()) - 1)->FindSystem(system->Id)->SystemName, "Edited offline");
    }
    // None of the three openings may send or drop the waiting edit.
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 1);
}

TEST_F(ProjectListTest, ASyncSendsTheChangesClearsTheRowsCountAndReloads)
{
    Load();
    Await(list.OpenAsync(Row(0)));
    const auto records = Opened(0);
    projectId = records->Project()->Id;
    server.SetOffline(true);
    const auto system = records->FindSystem(records->Project()->Worklist->first()->SystemId);
    ViewModels::SystemDetailsViewModel details(Screen(), records, system);
    dialogs.Answer(QString("Sent later"));
    EXPECT_EQ(Await(details.EditAsync("Name")), ViewModels::EditOutcome::Saved);
    server.SetOffline(false);
    // While a change waits, the list loads the stored project alone, hence the single row with a
    // count of 1.
    Load();
    ASSERT_EQ(list.Items()->Items().size(), 1);
    EXPECT_EQ(Row(0)->UnsyncedCount(), 1);

    EXPECT_TRUE(Await(list.SyncAsync(projectId)));
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelAllChangesSynced()});
    // The reload goes on after SyncAsync has returned, so the test waits for it; more than one row
    // shows that the list is no longer limited to the stored project.
    ASSERT_TRUE(WaitUntil([&] { return !list.IsFetching() && list.Items()->Items().size() > 1; }));
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_EQ(Requests("PUT", QString("api/systems/%1").arg(system->Id)).size(), 1);
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 0);
}

// The five-minute tick's pass sends what waits while the list shows it: the row follows each count the pass
// announces for its project, though no project is open.
TEST_F(ProjectListTest, TheRowFollowsTheCountsOfTheTicksPass)
{
    Load();
    Await(list.OpenAsync(Row(0)));
    const auto records = Opened(0);
    projectId = records->Project()->Id;
    server.SetOffline(true);
    // Makes two pending changes on two different systems. Several tasks can share a system, so one
    // that already bears the new name is skipped; editing it again would not give a second changed
    // system.
    for (const auto& task : *records->Project()->Worklist) {
        const auto system = records->FindSystem(task->SystemId);
        if (!system || system->SystemName == "Sent by the tick")
            continue;
        if (context->Store().GetPendingSyncCount(projectId) == 2)
            break;
        ViewModels::SystemDetailsViewModel details(Screen(), records, system);
        dialogs.Answer(QString("Sent by the tick"));
        EXPECT_EQ(Await(details.EditAsync("Name")), ViewModels::EditOutcome::Saved);
    }
    server.SetOffline(false);
    Load();
    ASSERT_EQ(list.Items()->Items().size(), 1);
    auto* row = Row(0);
    ASSERT_EQ(row->UnsyncedCount(), 2);
    ASSERT_TRUE(row->SyncShown());
    // Collects the count at each change signal. Two waiting changes must give 1 and then 0, one
    // step per change sent, not a single jump to 0.
    QList<int> followed;
    QObject::connect(row, &ProjectSummaryViewModel::UnsyncedCountChanged, row,
                     [&] { followed.append(row->UnsyncedCount()); });

    // Starts the pass by message, so the test need not wait for the timer.
    context->Hub().Send<Messaging::UnsyncedChangeMessage>(Messaging::MessageIds::SyncChanges);
    ASSERT_TRUE(WaitUntil([&] { return context->Store().GetPendingSyncCount(projectId) == 0; }));
    // Once the pass has ended, the list has no project open again.
    EXPECT_TRUE(WaitUntil([&] { return context->Project().ProjectId() == 0; }));
    EXPECT_EQ(followed, (QList<int>{1, 0}));
    EXPECT_FALSE(row->SyncShown());
}

/// Who may act on whose issues and tasks follows the company signed in now, never an earlier one.
TEST_F(ProjectListTest, AGuestsDownloadReplacesTheCompanyUserIdsOfAnEarlierSignIn)
{
    struct Case
    {
        QString Email;
        bool Shares;
    };
    for (const auto& guest :
         {Case{"kim.tanaka@ardentcontrols.example", true}, Case{"priya.nair@kesslerelectric.example", false}}) {
        SCOPED_TRACE(guest.Email.toStdString());
        SignIn(guest.Email);
        // Plants an id as if left by an earlier sign-in. It must be gone after the opening in both
        // cases, also where the new company has no ids to put in its place.
        context->SignIn().StoreUserCompanyUserIds({"another-company-user"});
        ViewModels::ProjectsListViewModel guestList(Screen());
        Await(guestList.LoadProjectListAsync());
        ASSERT_FALSE(guestList.Items()->Items().isEmpty());
        Await(guestList.OpenAsync(static_cast<ProjectSummaryViewModel*>(guestList.Items()->Items().first())));
        const auto ids = context->SignIn().GetUserCompanyUserIds();
        EXPECT_FALSE(ids.contains("another-company-user"));
        // Checks both directions: ids are stored exactly for the guest whose case says they are
        // shared.
        EXPECT_EQ(!ids.isEmpty(), guest.Shares);
        EXPECT_FALSE(context->SignIn().GetUserAccountCompanies().isEmpty());
    }
}

TEST_F(ProjectListTest, TheTabPageOffersTheTreeToAllButGuestsAndShowsDatesInTheProjectsZone)
{
    // Who is known by the time the tabs are made: the stored user, the facade's user alone, or nobody.
    enum class Known { Stored, Facade, Nobody };
    struct Case
    {
        QString Email;
        Known Known;
        bool ShowsSystems;
    };
    // The last two cases use the same account, so the different result comes only from the user no
    // longer being known: with nobody known, the systems stay hidden.
    for (const auto& user : {Case{"kim.tanaka@ardentcontrols.example", Known::Stored, false},
                             Case{"kim.tanaka@ardentcontrols.example", Known::Facade, false},
                             Case{"priya.nair@kesslerelectric.example", Known::Stored, true},
                             Case{"sam.okafor@northbridge.example", Known::Stored, true},
                             Case{"sam.okafor@northbridge.example", Known::Nobody, false}}) {
        SCOPED_TRACE(user.Email.toStdString() + " " + std::to_string(int(user.Known)));
        SignIn(user.Email);
        Load();
        Await(list.OpenAsync(Row(0)));
        ASSERT_FALSE(navigator.Pages.isEmpty());
        const auto records = Opened(int(navigator.Pages.size()) - 1);
        ASSERT_TRUE(records);
        ASSERT_FALSE(records->Project()->ProjectTimeZone.isEmpty());
        // Clears the zone that may be left from the opening, so the check at the end proves that
        // creating the tabs sets it.
        context->Project().SetProjectTimeZone({});
        // The user is taken away only after the opening, which needs the sign-in, and before the
        // tabs are created, since that is the moment under test.
        if (user.Known == Known::Facade)
            context->UserPreferences().Remove(App::PreferenceKeys::UserInfo);
        if (user.Known == Known::Nobody)
            Await(context->SignIn().ClearAuthInfo());
        ViewModels::ProjectViewModel tabs(Screen(), records);
        EXPECT_EQ(tabs.ShowsSystems(), user.ShowsSystems);
        EXPECT_EQ(tabs.NavBarTitle(), records->Project()->ProjectName);
        EXPECT_EQ(context->Project().ProjectTimeZone(), records->Project()->ProjectTimeZone);
    }
}

} // namespace
} // namespace Vontarel::Testing
