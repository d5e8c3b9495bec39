// The end of a session while a write is on the wire: a log-out, or the download of another project, lets the
// writes in flight end under the token and the user that made them, and only then looks whether a change waits.
// Whatever the server answers, the change is on the server or queued on the device, and went out under the
// token of the user who made it.

#include "../attachments/Pictures.h"
#include "App/Folders.h"
#include "App/ILauncher.h"
#include "Attachments/LocalCopies.h"
#include "Converters/RoleConverters.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "ViewModels/Files/FileListViewModel.h"
#include "ViewModels/Notes/NoteDetailsViewModel.h"
#include "ViewModels/Projects/ProjectsListViewModel.h"
#include "ViewModels/Shell/MainMenuViewModel.h"
#include "ViewModels/Systems/SubSystemDetailsViewModel.h"
#include "ViewModels/Systems/SystemDetailsViewModel.h"
#include "ViewModels/Work/TableCellViewModel.h"
#include "ViewModels/Work/TableViewModel.h"
#include "ViewModels/Work/WorkDetailsViewModel.h"
#include "support/DeviceFile.h"

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Resx::AppResources;
using ViewModels::EditOutcome;
using ViewModels::ProjectSummaryViewModel;
using Menu = ViewModels::Shell::MainMenuViewModel;

Async<bool> Saved(Async<EditOutcome> edit)
{
    co_return co_await std::move(edit) == EditOutcome::Saved;
}

Async<bool> Done(Async<> change)
{
    co_await std::move(change);
    co_return true;
}

class NoLauncher : public App::ILauncher
{
public:
    bool TryOpen(const QUrl&) override { return false; }
};

class SessionEndTest : public ProjectsTest
{
protected:
    SessionEndTest()
        : list(Screen())
        , menu(context->SignIn(), context->Facade(), navigator, launcher)
    {
        Open();
    }

    QString Bearer() const { return "Bearer " + context->Tokens().GetToken()->AccessToken; }

    /// The authorisation that each request of that method whose path holds `part` carried, oldest first.
    QStringList Carried(const QString& method, const QString& part) const
    {
        QStringList tokens;
        for (const auto request : Requests(method, part))
            tokens.append(request.toObject()["headers"].toObject()["authorization"].toString());
        return tokens;
    }

    /// The server's copy of the record of `id` that has the field `kind`.
    QJsonObject OnServer(int id, const QString& kind) const
    {
        for (const auto project : server.State()["Projects"].toArray())
            if (project.toObject()["Id"].toInt() == projectId)
                return FindRecord(project, id, kind);
        return {};
    }

    std::shared_ptr<Note> IssueNote() const
    {
        for (const auto& issue : *records->Project()->Issues)
            if (issue->Notes && !issue->Notes->isEmpty())
                return issue->Notes->first();
        return nullptr;
    }

    std::shared_ptr<Issue> IssueOf(const std::shared_ptr<Note>& note) const
    {
        for (const auto& issue : *records->Project()->Issues)
            if (issue->Id == note->IssueId)
                return issue;
        return nullptr;
    }

    int Waiting() { return context->Store().GetPendingSyncCount(projectId); }

    void Holding(int count)
    {
        ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == count; })) << server.Hanging() << " held";
    }

    /// Lets the event loop run a while: a wait that should go on still does afterwards.
    static void Linger()
    {
        (void)WaitUntil([] { return false; }, std::chrono::milliseconds(200));
    }

    ProjectSummaryViewModel* Row(int index)
    {
        return static_cast<ProjectSummaryViewModel*>(list.Items()->Items().value(index));
    }

    ProjectSummaryViewModel* RowOf(int id)
    {
        for (auto* row : list.Items()->Items())
            if (static_cast<ProjectSummaryViewModel*>(row)->Id() == id)
                return static_cast<ProjectSummaryViewModel*>(row);
        return nullptr;
    }

    /// Every system of the project, down the whole tree of groups.
    QList<std::shared_ptr<System>> Systems() const
    {
        QList<std::shared_ptr<System>> found;
        std::function<void(const ChildList<SystemGroup>&)> walk = [&](const ChildList<SystemGroup>& groups) {
            for (const auto& group : groups.value_or(QList<std::shared_ptr<SystemGroup>>())) {
                found.append(group->Systems.value_or(QList<std::shared_ptr<System>>()));
                walk(group->Children);
            }
        };
        walk(records->Project()->Systems);
        return found;
    }

    /// The task of the demo project with a table of numbers and formulas.
    std::shared_ptr<Task> CoilTask() const
    {
        for (const auto& task : *records->Project()->Worklist)
            if (task->TaskDescription == "Calculate coil duty at design flow")
                return task;
        return nullptr;
    }

    /// A small photo in the app's data folder, as the camera leaves it.
    static Attachments::LocalCopy Photo()
    {
        return Await(Attachments::WriteCopyAsync(App::Folders::Data(), "valve.jpg", DrawJpeg({64, 48})));
    }

    /// The authorisations of every write to the API since the requests were cleared.
    QStringList WritesCarried() const
    {
        QStringList tokens;
        for (const auto value : server.Requests()) {
            const QJsonObject request = value.toObject();
            const QString method = request["method"].toString();
            if ((method == "PUT" || method == "POST") && request["path"].toString().startsWith("/api/"))
                tokens.append(request["headers"].toObject()["authorization"].toString());
        }
        return tokens;
    }

    /// Makes the end of every write fail to be stored from now on, as on a failing disk; false heals the disk.
    static void FailToEndWrites(bool failing) { DeviceFile::FailToEndWrites(App::Folders::Data(), failing); }
    /// Makes every read of the stored projects' counts fail from now on; false heals it.
    static void FailToReadCounts(bool failing) { DeviceFile::FailToReadCounts(App::Folders::Data(), failing); }

    /// The counts the store announces from now on.
    QList<int>& Badge()
    {
        _counts = std::make_unique<QObject>();
        _badge.clear();
        context->Hub().Subscribe<Messaging::UnsyncedChangeMessage, int>(
            _counts.get(), Messaging::MessageIds::UnsyncedCountChanged, [this](int count) { _badge.append(count); });
        return _badge;
    }

    /// Whether the not-authorised notice was ever shown.
    bool ToldToSignIn() const { return dialogs.Messages.contains(AppResources::LabelNotAuthorized()); }

    NoLauncher launcher;
    ViewModels::ProjectsListViewModel list;
    Menu menu;

private:
    std::unique_ptr<QObject> _counts;
    QList<int> _badge;
};

TEST_F(SessionEndTest, ALogOutLetsTheWritesOnTheWireEndUnderTheUserWhoMadeThemAndRefusesWhatTheyLeftQueued)
{
    const auto note = IssueNote();
    ASSERT_TRUE(note);
    const auto system = SystemWithSubSystems();
    ASSERT_TRUE(system && system->SubSystems && !system->SubSystems->isEmpty());
    const auto subSystem = system->SubSystems->first();
    ViewModels::NoteDetailsViewModel notePage(Screen(), records, note, Converters::ParentEntityType::Issue,
                                              IssueOf(note), nullptr);
    ViewModels::SubSystemDetailsViewModel subSystemPage(Screen(), records, subSystem);
    ViewModels::SystemDetailsViewModel systemPage(Screen(), records, system);

    struct Case
    {
        const char* Name;
        FaultRule Hold;
        /// Starts the saves; the last one's value is the one that must win.
        std::function<std::vector<Async<EditOutcome>>(const QString& value)> Save;
        QString Route; ///< how the path of the change's own request ends
        int Id;
        QString Field;
        bool Queued; ///< the held request fails, and the change waits on the device
    };
    const Case cases[] = {
        {"a note's text saved twice, the second waiting behind the first",
         {"PUT", "/api/notes/*", Fault::Hang},
         [&](const QString& value) {
             std::vector<Async<EditOutcome>> saves;
             saves.push_back(notePage.SetTextAsync(value + " (first)"));
             Holding(1);
             saves.push_back(notePage.SetTextAsync(value));
             return saves;
         },
         QString("api/notes/%1").arg(note->Id),
         note->Id,
         "NoteText",
         false},
        {"a sub-system held at its user-activity stamp",
         {"PUT", "/api/users/UpdateLastActivity/*", Fault::Hang},
         [&](const QString& value) {
             std::vector<Async<EditOutcome>> saves;
             saves.push_back(subSystemPage.SetAsync("Name", value));
             return saves;
         },
         QString("api/subsystems/%1").arg(subSystem->Id),
         subSystem->Id,
         "SubItemName",
         false},
        {"a system whose held request is answered 500",
         {"PUT", "/api/systems/*", Fault::HangThenStatus, 500},
         [&](const QString& value) {
             std::vector<Async<EditOutcome>> saves;
             saves.push_back(systemPage.SetAsync("Name", value));
             return saves;
         },
         QString("api/systems/%1").arg(system->Id),
         system->Id,
         "SystemName",
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        const QString value = QString("Before the log-out: %1").arg(each.Name);
        const QString token = Bearer();
        server.ClearRequests();
        server.AddFault(each.Hold);
        auto saves = each.Save(value);
        Holding(1);

        ASSERT_TRUE(menu.LogoutWaitsForWrites());
        auto logout = menu.SelectAsync(static_cast<int>(Menu::Entry::Logout));
        Linger();
        EXPECT_FALSE(logout.isReady()) << "the log-out must wait for the write on the wire";
        EXPECT_TRUE(context->Facade().CurrentUser());
        server.Release();
        const Menu::Outcome outcome = Await(std::move(logout));
        for (auto& save : saves)
            EXPECT_EQ(Await(std::move(save)), EditOutcome::Saved);
        server.ClearFaults();

        EXPECT_EQ(Carried("PUT", each.Route), QStringList(Carried("PUT", each.Route).size(), token));
        EXPECT_FALSE(Carried("PUT", each.Route).isEmpty());
        if (each.Queued) {
            // What waits is sent by this user before anyone else may sign in.
            EXPECT_EQ(outcome, Menu::Outcome::LogoutRefused);
            EXPECT_TRUE(context->SignIn().GetAuthToken());
            EXPECT_EQ(Waiting(), 1);
            EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
            EXPECT_EQ(Carried("PUT", each.Route), QStringList(Carried("PUT", each.Route).size(), token));
        } else {
            EXPECT_EQ(outcome, Menu::Outcome::Done);
            EXPECT_FALSE(context->SignIn().GetAuthToken());
            EXPECT_FALSE(context->Facade().CurrentUser());
            EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
            navigator.Pages.clear();
            // Another user of the company signs in on the device: there is nothing of the first user's to send.
            SignIn("jo.lindqvist@northbridge.example");
            EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
            EXPECT_EQ(Carried("PUT", each.Route).size(), each.Route.startsWith("api/notes/") ? 2 : 1);
            SignIn("sam.okafor@northbridge.example");
        }
        EXPECT_EQ(OnServer(each.Id, each.Field)[each.Field], value);
        EXPECT_EQ(Waiting(), 0);
    }
}

// A change that a page makes of several writes: a status or a table edit and then the task's stamp, a file and then
// its parent's stamp. The end of a session waits until the last of them has ended, however often the wait wakes
// between them, and every one goes out under the user who made the change.
TEST_F(SessionEndTest, ALogOutWaitsForEveryWriteOfAChangeAndEachGoesOutUnderItsMaker)
{
    const auto task = CoilTask();
    ASSERT_TRUE(task);
    ViewModels::WorkDetailsViewModel taskPage(Screen(), records, task, "CH-1");
    ASSERT_FALSE(taskPage.Tables().isEmpty());
    ViewModels::TableViewModel* table = taskPage.Tables().first();
    ViewModels::TableCellViewModel* flow = nullptr;
    for (const auto& row : table->Data())
        for (auto* cell : row)
            if (cell->Name() == "A2")
                flow = cell;
    ASSERT_TRUE(flow && flow->CanEdit());
    ViewModels::FileListViewModel files(Screen(), records,
                                        {Converters::ParentEntityType::Task, nullptr, task, nullptr});
    // Where the records at hand do not hold the note's issue, the page reads it from the store before it stamps it:
    // the stamp begins turns after the file has ended, and only the page's own hold over the change covers the gap.
    const auto note = IssueNote();
    ASSERT_TRUE(note);
    const auto issue = IssueOf(note);
    auto withoutIssues = std::make_shared<Project>(*records->Project());
    withoutIssues->Issues.emplace();
    const auto fewerRecords = Await(ViewModels::ProjectRecords::OpenAsync(withoutIssues, &context->Hub()));
    ASSERT_FALSE(fewerRecords->FindIssue(issue->Id));
    ViewModels::FileListViewModel noteFiles(Screen(), fewerRecords,
                                            {Converters::ParentEntityType::Note, nullptr, nullptr, note});

    struct Case
    {
        const char* Name;
        FaultRule Hold; ///< the change's first write
        std::function<Async<bool>()> Change;
        QString Stamped; ///< the path of the PUTs of the record that the change stamps
        int Stamps;      ///< how many of them
        int Id;          ///< that record's id, and a field only its kind has
        QString Kind;
    };
    const QString taskRoute = QString("api/tasks/UpdateTask/%1").arg(task->Id);
    const Case cases[] = {
        {"a status, then the task's stamp",
         {"PUT", "/api/tasks/UpdateTask/*", Fault::Hang},
         [&] {
             return Saved(taskPage.SetStatusAsync(task->TaskStatus == TaskStatus::Complete ? TaskStatus::InProgress
                                                                                           : TaskStatus::Complete));
         },
         taskRoute,
         2,
         task->Id,
         "TaskStatus"},
        {"a table's cell, then the task's stamp",
         {"PUT", "/api/tables/UpdateCells/**", Fault::Hang},
         [&] { return Saved(table->SetCellTextAsync(flow, flow->CellText() == "3" ? "4" : "3")); },
         taskRoute,
         1,
         task->Id,
         "TaskStatus"},
        {"a photo, then its task's stamp",
         {"POST", "/api/files/AddToTask/*", Fault::Hang},
         [&] { return Done(files.AddAsync(Photo())); },
         taskRoute,
         1,
         task->Id,
         "TaskStatus"},
        {"a photo on a note, then the stamp of the note's issue read from the store",
         {"POST", "/api/files/AddToNote/*", Fault::Hang},
         [&] { return Done(noteFiles.AddAsync(Photo())); },
         QString("api/issues/%1").arg(issue->Id),
         1,
         issue->Id,
         "IssueDescription"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        const QString token = Bearer();
        const QJsonObject before = OnServer(each.Id, each.Kind);
        server.ClearRequests();
        dialogs.Messages.clear();
        navigator.Pages.clear();
        server.AddFault(each.Hold);
        auto change = each.Change();
        Holding(1);

        auto logout = menu.SelectAsync(static_cast<int>(Menu::Entry::Logout));
        Linger();
        EXPECT_FALSE(logout.isReady()) << "the log-out must wait for the change on the wire";
        server.Release();
        EXPECT_EQ(Await(std::move(logout)), Menu::Outcome::Done);
        EXPECT_TRUE(Await(std::move(change)));
        server.ClearFaults();

        EXPECT_EQ(Requests("PUT", each.Stamped).size(), each.Stamps);
        EXPECT_EQ(WritesCarried(), QStringList(WritesCarried().size(), token));
        EXPECT_NE(OnServer(each.Id, each.Kind), before) << "the stamp must be on the server";
        EXPECT_FALSE(ToldToSignIn()) << dialogs.Messages.join('\n').toStdString();
        EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
        EXPECT_EQ(Waiting(), 0);
        SignIn("sam.okafor@northbridge.example");
    }
}

TEST_F(SessionEndTest, TheDownloadOfAnotherProjectWaitsForEveryWriteOfAChangeAndThenGoesOn)
{
    Await(list.LoadProjectListAsync());
    ASSERT_GE(list.Items()->Items().size(), 2);
    auto* other = Row(0)->Id() == projectId ? Row(1) : Row(0);
    const int otherId = other->Id();
    const auto task = CoilTask();
    ASSERT_TRUE(task);
    ViewModels::WorkDetailsViewModel taskPage(Screen(), records, task, "CH-1");
    const QString token = Bearer();
    server.ClearRequests();
    dialogs.Messages.clear();
    server.AddFault({"PUT", "/api/tasks/UpdateTask/*", Fault::Hang});
    auto save = taskPage.SetStatusAsync(task->TaskStatus == TaskStatus::Complete ? TaskStatus::InProgress
                                                                                 : TaskStatus::Complete);
    Holding(1);

    auto opening = list.OpenAsync(other);
    Linger();
    EXPECT_FALSE(opening.isReady()) << "the download must wait for the change on the wire";
    server.Release();
    Await(std::move(opening));
    EXPECT_EQ(Await(std::move(save)), EditOutcome::Saved);

    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
    EXPECT_EQ(context->Project().ProjectId(), otherId);
    EXPECT_EQ(Requests("PUT", QString("api/tasks/UpdateTask/%1").arg(task->Id)).size(), 2);
    EXPECT_EQ(WritesCarried(), QStringList(WritesCarried().size(), token));
}

// A write whose end the device cannot store has left its row holding the edit, and its line on the wire queues the
// row at the next start: so the change waits, whatever the server answered. The page keeps it, the badge counts
// it, a log-out and the download of another project are refused as for any waiting change, and the next pass that
// can store its end sends it under the token of the user who made it.
TEST_F(SessionEndTest, AWriteWhoseEndCannotBeStoredWaitsAndGoesOutUnderItsMaker)
{
    const auto system = SystemWithSubSystems();
    ASSERT_TRUE(system);
    ViewModels::SystemDetailsViewModel systemPage(Screen(), records, system);

    struct Case
    {
        const char* Name;
        std::optional<FaultRule> Fault;
    } cases[] = {
        {"the server fails the write", FaultRule{"PUT", "/api/systems/*", Fault::HangThenStatus, 500}},
        {"the server takes the write", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        Await(list.LoadProjectListAsync());
        ASSERT_GE(list.Items()->Items().size(), 2);
        const int otherId = Row(0)->Id() == projectId ? Row(1)->Id() : Row(0)->Id();
        const QString otherName = RowOf(otherId)->Name();
        const QString token = Bearer();
        const QString value = QString("Plant room 2: %1").arg(each.Name);
        server.ClearRequests();
        QList<int>& badge = Badge();
        FailToEndWrites(true);

        if (each.Fault)
            server.AddFault(*each.Fault);
        auto save = systemPage.SetAsync("Location", value);
        if (each.Fault) {
            // On the wire it is not yet a waiting change.
            Holding(1);
            EXPECT_EQ(Waiting(), 0);
            EXPECT_TRUE(badge.isEmpty());
            server.Release();
        }
        EXPECT_EQ(Await(std::move(save)), EditOutcome::Saved);
        server.ClearFaults();
        EXPECT_EQ(system->Location, value);
        EXPECT_EQ(Waiting(), 1);
        EXPECT_EQ(badge, QList<int>{1});

        EXPECT_EQ(Await(menu.SelectAsync(static_cast<int>(Menu::Entry::Logout))), Menu::Outcome::LogoutRefused);
        EXPECT_TRUE(context->SignIn().GetAuthToken());
        dialogs.Messages.clear();
        const int tabs = navigator.Count(App::Pages::ProjectTab);
        Await(list.OpenAsync(RowOf(otherId)));
        EXPECT_EQ(dialogs.Messages, QStringList{Format(AppResources::LabelTextDownloadingProjectError(), otherName)});
        // The list then offers what waits, and that project opens from the device.
        ASSERT_EQ(list.Items()->Items().size(), 1);
        EXPECT_EQ(Row(0)->Id(), projectId);
        dialogs.Messages.clear();
        Await(list.OpenAsync(Row(0)));
        EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
        EXPECT_EQ(navigator.Count(App::Pages::ProjectTab), tabs + 1);

        // The pass can send it only once the device can store that it did.
        EXPECT_FALSE(Await(context->Store().SyncChangesWithServerAsync()));
        EXPECT_EQ(Waiting(), 1);
        FailToEndWrites(false);
        EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
        EXPECT_EQ(Waiting(), 0);
        EXPECT_EQ(badge.last(), 0);
        EXPECT_EQ(OnServer(system->Id, "SystemName")["Location"], value);
        EXPECT_EQ(WritesCarried(), QStringList(WritesCarried().size(), token));
        EXPECT_EQ(Await(menu.SelectAsync(static_cast<int>(Menu::Entry::Logout))), Menu::Outcome::Done);
        SignIn("sam.okafor@northbridge.example");
    }
}

// A second write of the row whose end cannot be stored either finds the line of the first still there: its edit is
// in the row as well, and goes out with it, so it too is kept, and the two are one waiting change.
TEST_F(SessionEndTest, ASecondWriteOfARowWhoseEndCannotBeStoredIsKeptAsWell)
{
    const auto system = SystemWithSubSystems();
    ASSERT_TRUE(system);
    ViewModels::SystemDetailsViewModel systemPage(Screen(), records, system);
    const QString token = Bearer();
    FailToEndWrites(true);
    server.AddFault({"PUT", "/api/systems/*", Fault::Status, 500, 1, 2});

    EXPECT_EQ(Await(systemPage.SetAsync("Location", QString("Plant room 2"))), EditOutcome::Saved);
    EXPECT_EQ(Await(systemPage.SetAsync("Location", QString("Plant room 3"))), EditOutcome::Saved);
    EXPECT_EQ(system->Location, "Plant room 3");
    EXPECT_EQ(Waiting(), 1);

    FailToEndWrites(false);
    server.ClearRequests();
    EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    EXPECT_EQ(Waiting(), 0);
    EXPECT_EQ(OnServer(system->Id, "SystemName")["Location"], "Plant room 3");
    EXPECT_EQ(WritesCarried(), QStringList(WritesCarried().size(), token));
}

// A guard that lets a session end, or replaces the stored project, on the strength of a count must not take a count
// it could not read for nought: what waits would go out under whoever signs in next, or be lost.
TEST_F(SessionEndTest, ACountThatCannotBeReadRefusesTheLogOutAndTheDownload)
{
    Await(list.LoadProjectListAsync());
    ASSERT_GE(list.Items()->Items().size(), 2);
    const int otherId = Row(0)->Id() == projectId ? Row(1)->Id() : Row(0)->Id();
    const QString otherName = RowOf(otherId)->Name();
    const auto system = SystemWithSubSystems();
    ASSERT_TRUE(system);
    ViewModels::SystemDetailsViewModel systemPage(Screen(), records, system);
    const QString token = Bearer();
    server.SetOffline(true);
    EXPECT_EQ(Await(systemPage.SetAsync("Location", QString("Plant room 4"))), EditOutcome::Saved);
    server.SetOffline(false);
    ASSERT_EQ(Waiting(), 1);
    server.ClearRequests();

    FailToReadCounts(true);
    EXPECT_EQ(Await(menu.SelectAsync(static_cast<int>(Menu::Entry::Logout))), Menu::Outcome::LogoutRefused);
    EXPECT_TRUE(context->SignIn().GetAuthToken());
    EXPECT_EQ(navigator.Count(App::Pages::Login), 0);
    dialogs.Messages.clear();
    Await(list.OpenAsync(RowOf(otherId)));
    // The list would then offer what waits, but the file cannot tell it either, and the rows shown stay.
    EXPECT_EQ(dialogs.Messages, (QStringList{Format(AppResources::LabelTextDownloadingProjectError(), otherName),
                                             AppResources::ErrorGettingProjectsList()}));
    EXPECT_TRUE(Requests("GET", QString("api/projects/%1").arg(otherId)).isEmpty())
        << "the other project must not even be fetched";
    FailToReadCounts(false);

    // The stored project and its change are as they were, and the change goes out under its maker.
    EXPECT_EQ(Waiting(), 1);
    EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    EXPECT_EQ(Waiting(), 0);
    EXPECT_EQ(OnServer(system->Id, "SystemName")["Location"], "Plant room 4");
    EXPECT_EQ(WritesCarried(), QStringList(WritesCarried().size(), token));
    EXPECT_FALSE(WritesCarried().isEmpty());
}

// A refused sign-in queues the change on the device; when the device cannot store it either, nothing holds it, and
// the page must not show it as kept.
TEST_F(SessionEndTest, ASaveThatARefusedSignInMeetsAndTheDeviceCannotStoreIsPutBack)
{
    const auto system = SystemWithSubSystems();
    ASSERT_TRUE(system);
    ViewModels::SystemDetailsViewModel systemPage(Screen(), records, system);
    const QString before = system->Location;
    server.ExpireTokens();
    FailToReadCounts(true);
    EXPECT_EQ(Await(systemPage.SetAsync("Location", QString("Plant room 6"))), EditOutcome::Restored);
    FailToReadCounts(false);
    EXPECT_EQ(system->Location, before);
    EXPECT_EQ(Waiting(), 0);
    EXPECT_TRUE(ToldToSignIn());
}

// One row waits once, however many marks and lines that outlived their writes stand behind it, and the badge is
// told each change of the count once, with its final value.
TEST_F(SessionEndTest, OneWaitingRowCountsOnceAndTheBadgeHearsItOnce)
{
    const auto system = SystemWithSubSystems();
    ASSERT_TRUE(system);
    ViewModels::SystemDetailsViewModel systemPage(Screen(), records, system);
    const auto save
        = [&](const QString& value) { EXPECT_EQ(Await(systemPage.SetAsync("Location", value)), EditOutcome::Saved); };
    const auto offline = [&](const QString& value) {
        server.SetOffline(true);
        save(value);
        server.SetOffline(false);
    };
    const auto unstorable = [&](const QString& value) {
        FailToEndWrites(true);
        server.AddFault({"PUT", "/api/systems/*", Fault::Status, 500});
        save(value);
        server.ClearFaults();
        FailToEndWrites(false);
    };
    const auto failing = [&](const QString& value) {
        server.AddFault({"PUT", "/api/systems/*", Fault::Status, 500});
        save(value);
        server.ClearFaults();
    };

    struct Case
    {
        const char* Name;
        std::function<void(const QString&)> First;
        std::function<void(const QString&)> Second;
        int WaitingAfter = 1; ///< after the second write
    };
    const Case cases[] = {
        {"a waiting system whose next write fails and cannot end", offline, unstorable},
        {"a write that outlived its end, then an offline edit", unstorable, offline},
        {"a write that outlived its end, then a write that the server fails", unstorable, failing},
        {"two writes that outlive their ends", unstorable, unstorable},
        // The second write's stored end removes the line of the first: nothing waits, and the pass sends nothing.
        {"a write that outlived its end, then a write that the server takes", unstorable, save, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        const QString token = Bearer();
        const QString value = QString("Plant room 5: %1").arg(each.Name);
        server.ClearRequests();
        QList<int>& badge = Badge();

        each.First(value + " (first)");
        EXPECT_EQ(Waiting(), 1);
        EXPECT_EQ(badge, QList<int>{1});
        each.Second(value);
        const QList<int> told = each.WaitingAfter == 1 ? QList<int>{1} : QList<int>{1, 0};
        EXPECT_EQ(Waiting(), each.WaitingAfter);
        EXPECT_EQ(context->Store().GetUnsyncedChangeCount(), each.WaitingAfter);
        EXPECT_EQ(context->SignIn().GetPendingSyncCount(), each.WaitingAfter);
        EXPECT_EQ(badge, told) << "each change of the count told once";

        const auto systemWrites = [&] {
            return std::ranges::count_if(server.Requests(), [](const QJsonValue& request) {
                return request["method"] == "PUT" && request["path"].toString().startsWith("/api/systems/");
            });
        };
        const auto before = systemWrites();
        EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
        EXPECT_EQ(Waiting(), 0);
        EXPECT_EQ(badge, (QList<int>{1, 0}));
        EXPECT_EQ(systemWrites() - before, each.WaitingAfter) << "what the pass sent";
        EXPECT_EQ(OnServer(system->Id, "SystemName")["Location"], value);
        EXPECT_EQ(WritesCarried(), QStringList(WritesCarried().size(), token));
    }
}

// When the count cannot be read, the badge is told what the store knows without reading: the marked rows and the
// lines that each commit counted in its own transaction, and each line that has outlived its write since, whose
// row may be counted already. A guess is put right once the count reads again.
TEST_F(SessionEndTest, ACountThatCannotBeReadIsToldAsTheStoreKnowsItAndPutRightOnceItReads)
{
    const auto systems = Systems();
    ASSERT_GE(systems.size(), 6);
    auto& client = context->Facade().Systems();
    const auto edit = [&](const std::shared_ptr<System>& system, const QString& value) {
        system->Location = value;
        EXPECT_TRUE(Await(client.UpdateAsync(system, false)));
    };
    QList<int>& badge = Badge();

    // A write that outlives its end, on the first system.
    FailToEndWrites(true);
    server.AddFault({"PUT", "/api/systems/*", Fault::Status, 500});
    edit(systems[0], "Plant room 7");
    server.ClearFaults();
    FailToEndWrites(false);
    ASSERT_EQ(badge, QList<int>{1});

    // Five offline edits, each of which the store counts in its own commit while the count cannot be read.
    DeviceFile::FailToAddUpCounts(App::Folders::Data(), true);
    ASSERT_FALSE(context->Store().CountUnsyncedChanges()) << "the fixture must make the sum unreadable";
    server.SetOffline(true);
    for (int i = 1; i <= 5; ++i)
        edit(systems[i], QString("Plant room 7.%1").arg(i));
    server.SetOffline(false);
    EXPECT_EQ(badge, (QList<int>{1, 2, 3, 4, 5, 6}));

    // A write of a waiting system that outlives its end as well: without reading, the store cannot tell that its row
    // is counted already, and says so by erring on the side of what waits.
    FailToEndWrites(true);
    server.AddFault({"PUT", "/api/systems/*", Fault::Status, 500});
    edit(systems[1], "Plant room 7.1, again");
    server.ClearFaults();
    FailToEndWrites(false);
    EXPECT_EQ(badge.last(), 7);
    EXPECT_EQ(context->Store().GetUnsyncedChangeCount(), 7) << "still a guess";

    DeviceFile::FailToAddUpCounts(App::Folders::Data(), false);
    EXPECT_EQ(context->Store().GetUnsyncedChangeCount(), 6);
    EXPECT_EQ(badge, (QList<int>{1, 2, 3, 4, 5, 6, 7, 6}));
    EXPECT_EQ(Waiting(), 6);

    EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
    EXPECT_EQ(Waiting(), 0);
    EXPECT_EQ(badge.last(), 0);
    EXPECT_EQ(OnServer(systems[1]->Id, "SystemName")["Location"], "Plant room 7.1, again");
}

TEST_F(SessionEndTest, TheDownloadOfAnotherProjectWaitsForTheWriteOnTheWireAndKeepsWhatItLeftQueued)
{
    Await(list.LoadProjectListAsync());
    ASSERT_GE(list.Items()->Items().size(), 2);
    const int otherId = Row(0)->Id() == projectId ? Row(1)->Id() : Row(0)->Id();
    const auto note = IssueNote();
    ASSERT_TRUE(note);
    ViewModels::NoteDetailsViewModel notePage(Screen(), records, note, Converters::ParentEntityType::Issue,
                                              IssueOf(note), nullptr);

    struct Case
    {
        const char* Name;
        Fault Held;
        bool Downloads;
    } cases[] = {
        {"the write fails and waits, and the download is refused", Fault::HangThenStatus, false},
        {"the write is taken, and the download goes ahead", Fault::Hang, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        Await(list.LoadProjectListAsync());
        auto* other = RowOf(otherId);
        ASSERT_TRUE(other);
        const QString otherName = other->Name();
        const QString text = QString("In flight: %1").arg(each.Name);
        server.AddFault({"PUT", "/api/notes/*", each.Held, 500});
        auto save = notePage.SetTextAsync(text);
        Holding(1);
        dialogs.Messages.clear();
        const int tabs = navigator.Count(App::Pages::ProjectTab);

        auto opening = list.OpenAsync(other);
        Linger();
        EXPECT_FALSE(opening.isReady()) << "the download must wait for the write on the wire";
        server.Release();
        Await(std::move(opening));
        EXPECT_EQ(Await(std::move(save)), EditOutcome::Saved);
        server.ClearFaults();
        EXPECT_EQ(dialogs.BusyOpen, 0);

        if (each.Downloads) {
            EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
            EXPECT_EQ(navigator.Count(App::Pages::ProjectTab), tabs + 1);
            EXPECT_EQ(context->Project().ProjectId(), otherId);
            EXPECT_EQ(context->Store().GetUnsyncedChangeCount(), 0);
        } else {
            EXPECT_EQ(dialogs.Messages,
                      QStringList{Format(AppResources::LabelTextDownloadingProjectError(), otherName)});
            EXPECT_EQ(navigator.Count(App::Pages::ProjectTab), tabs);
            EXPECT_EQ(Waiting(), 1);
            EXPECT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));
            EXPECT_EQ(Waiting(), 0);
        }
        EXPECT_EQ(OnServer(note->Id, "NoteText")["NoteText"], text);
    }
}

} // namespace
} // namespace Vontarel::Testing
