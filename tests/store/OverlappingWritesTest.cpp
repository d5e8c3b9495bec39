// Two writes of one record on the wire at once, from a screen and from the synchronisation pass: the newer values
// must end on both sides, the server's own fields must outlive a create, and nothing that still waits to be
// created may ride along in a parent's body. These are the shortest schedules of the model check that broke them.

#include "OnlineFixture.h"
#include "ViewModels/Shared/ProjectRecords.h"

#include <thread>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using namespace std::chrono_literals;

class OverlappingWritesTest : public OnlineTest
{
public:
    /// Waits until `count` requests hang.
    void WaitForHeld(int count = 1)
    {
        ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == count; }));
    }

    /// Once the later write has gone as far as it goes, lets every held request go on, then finishes what the
    /// writes left marked with one more pass.
    void ReleaseAndSettle(std::vector<Async<bool>>& writes)
    {
        ASSERT_TRUE(Settle(server));
        server.ClearFaults();
        server.Release();
        for (auto& write : writes)
            EXPECT_TRUE(Await(std::move(write)));
        ASSERT_TRUE(WaitUntil([&] { return !store->IsSyncing(); }));
        EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
        EXPECT_EQ(Count(), 0);
    }

    std::shared_ptr<Issue> FindIssue(const Project& project, const QString& description)
    {
        for (const auto& issue : *project.Issues)
            if (issue->IssueDescription == description)
                return issue;
        return nullptr;
    }
};

// These schedules, and the model check's, let the device come to rest between their steps: then every wait is a
// request that the server holds, or a write behind one in its record's line. On a loaded machine a transaction that
// syncs the file, or a request to a server that gets no processor, takes longer than any quiet spell one could
// choose; rest is only where nothing but the server's held answers can move.
TEST_F(OverlappingWritesTest, ComingToRestWaitsForSlowWorkButNotForWritesBehindAHeldOne)
{
    for (const auto slowness : {300ms, 1200ms}) {
        auto slow = store->Commit([slowness](Store::Connection&) {
            std::this_thread::sleep_for(slowness);
            return true;
        });
        ASSERT_TRUE(Settle(server));
        EXPECT_TRUE(slow.isReady()) << "a transaction of " << slowness.count() << " ms was still running";
        (void)Await(std::move(slow));
    }

    auto system = std::make_shared<System>(FirstSystem());
    server.AddFault({"PUT", "/api/systems/*", Fault::Hang});
    std::vector<Async<bool>> writes;
    system->SystemName = "Held on the wire";
    writes.push_back(client->Systems().UpdateAsync(system, false));
    WaitForHeld();
    system->SystemName = "Behind it in the line";
    writes.push_back(client->Systems().UpdateAsync(system, false));
    ASSERT_TRUE(Settle(server));
    EXPECT_FALSE(writes[0].isReady());
    EXPECT_FALSE(writes[1].isReady());
    ReleaseAndSettle(writes);
    EXPECT_EQ(system->SystemName, "Behind it in the line");
}

TEST_F(OverlappingWritesTest, AnOnlineEditDuringThePassesPutOfTheSameSystemWins)
{
    auto system = std::make_shared<System>(FirstSystem());
    server.SetOffline(true);
    system->SystemName = "Queued offline";
    ASSERT_TRUE(Await(client->Systems().UpdateAsync(system, false)));
    server.SetOffline(false);

    server.AddFault({"PUT", "/api/systems/*", Fault::Hang});
    std::vector<Async<bool>> writes;
    writes.push_back(store->SyncChangesWithServerAsync());
    WaitForHeld();
    // The page saves the same shared record, online, while the pass's older copy hangs on the wire.
    system->SystemName = "Newer online";
    writes.push_back(client->Systems().UpdateAsync(system, false));
    ReleaseAndSettle(writes);

    EXPECT_EQ(FirstSystem().SystemName, "Newer online");
    const auto onServer = ServerProject();
    EXPECT_TRUE(Json::Write(*onServer).contains("\"SystemName\":\"Newer online\""));
    EXPECT_TRUE(SameProject(Comparable(Stored()), Comparable(*onServer)));
}

TEST_F(OverlappingWritesTest, TheLaterOfTwoOnlineSavesOfAnIssueWinsWhateverOrderTheirAnswersCome)
{
    auto issue = std::make_shared<Issue>(*Stored().Issues->first());
    server.AddFault({"PUT", "/api/issues/*", Fault::Hang});
    std::vector<Async<bool>> writes;
    issue->IssueDescription = "A";
    writes.push_back(client->Issues().UpdateAsync(issue, false));
    WaitForHeld();
    issue->IssueDescription = "B";
    writes.push_back(client->Issues().UpdateAsync(issue, false));
    ReleaseAndSettle(writes);

    EXPECT_TRUE(FindIssue(Stored(), "B"));
    const auto onServer = ServerProject();
    EXPECT_TRUE(FindIssue(*onServer, "B"));
    EXPECT_FALSE(FindIssue(*onServer, "A"));
    EXPECT_TRUE(SameProject(Comparable(Stored()), Comparable(*onServer)));
}

TEST_F(OverlappingWritesTest, AnIssueSavedWhileTheTicksPassSendsItsQueuedEditKeepsTheNewerText)
{
    auto issue = std::make_shared<Issue>(*Stored().Issues->first());
    server.SetOffline(true);
    issue->IssueDescription = "A";
    ASSERT_TRUE(Await(client->Issues().UpdateAsync(issue, false)));
    server.SetOffline(false);

    server.AddFault({"PUT", "/api/issues/*", Fault::Hang});
    hub.Send<Messaging::UnsyncedChangeMessage>(Messaging::MessageIds::SyncChanges);
    WaitForHeld();
    std::vector<Async<bool>> writes;
    issue->IssueDescription = "B";
    writes.push_back(client->Issues().UpdateAsync(issue, false));
    ReleaseAndSettle(writes);

    EXPECT_TRUE(FindIssue(Stored(), "B"));
    const auto onServer = ServerProject();
    EXPECT_TRUE(FindIssue(*onServer, "B"));
    EXPECT_TRUE(SameProject(Comparable(Stored()), Comparable(*onServer)));
}

TEST_F(OverlappingWritesTest, AnIssueMadeOfflineKeepsTheServersIdentifierWhenItsPriorityChangesDuringItsPost)
{
    const int systemId = FirstSystem().Id;
    // The page edits the issue the project's records hold, which follow the pass.
    ViewModels::ProjectRecords records(project, hub);
    server.SetOffline(true);
    auto issue = std::make_shared<Issue>();
    issue->IssueDescription = "Made offline";
    issue->IssueIdentifier = project->IssuePrefix; // shown until the server numbers it
    issue->Priority = "Low";
    const auto made = Await(client->Issues().AddToSystemAsync(issue, systemId, false));
    ASSERT_TRUE(made);
    issue->Id = made->Id;
    hub.Send<Messaging::EntityAddedMessage, std::shared_ptr<Issue>>(Messaging::MessageIds::IssueAdded, issue);
    server.SetOffline(false);

    server.AddFault({"POST", "/api/issues/**", Fault::Hang});
    std::vector<Async<bool>> writes;
    writes.push_back(store->SyncChangesWithServerAsync());
    WaitForHeld();
    issue->Priority = "High";
    writes.push_back(client->Issues().UpdateAsync(issue, false));
    ReleaseAndSettle(writes);

    const auto onServer = ServerProject();
    const auto there = FindIssue(*onServer, "Made offline");
    ASSERT_TRUE(there);
    EXPECT_TRUE(!there->IssueIdentifier.isEmpty() && there->IssueIdentifier != onServer->IssuePrefix)
        << there->IssueIdentifier.toStdString();
    EXPECT_EQ(there->Priority, "High");
    const auto here = FindIssue(Stored(), "Made offline");
    ASSERT_TRUE(here);
    EXPECT_EQ(here->IssueIdentifier, there->IssueIdentifier);
    EXPECT_EQ(here->Priority, "High");
    EXPECT_EQ(issue->IssueIdentifier, there->IssueIdentifier);
}

TEST_F(OverlappingWritesTest, AParentsOnlinePutCarriesNoChildThatWaitsToBeCreated)
{
    // The records as the pages share them: a child made offline joins its parent's list at once.
    System& system = FirstSystem();
    const std::shared_ptr<Project> read = project;
    const auto task = read->Worklist->first();
    const auto issue = read->Issues->first();
    const int company = read->CompanyModelId;

    server.SetOffline(true);
    auto newTask = std::make_shared<Task>();
    newTask->TaskDescription = "Waits under the system";
    newTask = Await(client->Tasks().AddToSystemAsync(newTask, system.Id, false));
    ASSERT_TRUE(newTask);
    system.Tasks->append(newTask);
    auto newIssue = std::make_shared<Issue>();
    newIssue->IssueDescription = "Waits under the task";
    std::optional<int> taskSubSystem, taskProject, taskSystem;
    if (task->SubSystemId != 0)
        taskSubSystem = task->SubSystemId;
    else if (task->SystemId != 0)
        taskSystem = task->SystemId;
    else
        taskProject = projectId;
    newIssue
        = Await(client->Issues().AddToTaskAsync(newIssue, task->Id, false, taskSubSystem, taskProject, taskSystem));
    ASSERT_TRUE(newIssue);
    task->Issues->append(newIssue);
    auto note = std::make_shared<Note>();
    note->IssueId = issue->Id;
    note->NoteText = "Waits under the issue";
    note = Await(client->Notes().AddToIssueAsync(note, false));
    ASSERT_TRUE(note);
    auto photo = std::make_shared<File>();
    photo->FileName = "waits.jpg";
    photo->FilePath = LocalFile(photo->FileName, 5'000);
    photo = Await(client->Files().AddToNoteAsync(photo, note->Id, false, company));
    ASSERT_TRUE(photo);
    note->Files = {{photo}};
    issue->Notes->append(note);
    server.SetOffline(false);

    server.ClearRequests();
    auto editSystem = std::shared_ptr<System>(read, &system);
    editSystem->SystemName = "Edited over a waiting task";
    EXPECT_TRUE(Await(client->Systems().UpdateAsync(editSystem, false)));
    task->TaskStatus = TaskStatus::InProgress;
    EXPECT_TRUE(Await(client->Tasks().UpdateAsync(task, false)));
    issue->IssueDescription = "Edited over a waiting note";
    EXPECT_TRUE(Await(client->Issues().UpdateAsync(issue, false)));

    for (const char* route : {"/api/systems/", "/api/tasks/", "/api/issues/"}) {
        const QJsonArray puts = Requests("PUT", route);
        EXPECT_EQ(puts.size(), 1) << route;
        for (const auto request : puts)
            EXPECT_EQ(Unsendable(request.toObject(), {photos.path(), folder.path()}), QString()) << route;
    }
}

TEST_F(OverlappingWritesTest, AParentsPutAfterThePassSentAPhotoNamesItsCopyByTheServersId)
{
    Stored();
    ViewModels::ProjectRecords records(project, hub);
    const auto issue = records.FindIssue(project->Issues->first()->Id);
    const int company = project->CompanyModelId;
    server.SetOffline(true);
    auto note = std::make_shared<Note>();
    note->IssueId = issue->Id;
    note->NoteText = "A photo made offline";
    const auto madeNote = Await(client->Notes().AddToIssueAsync(note, false));
    ASSERT_TRUE(madeNote);
    note->Id = madeNote->Id;
    auto copy = std::make_shared<File>();
    copy->FileName = "offline_v2.jpg";
    copy->FilePath = LocalFile(copy->FileName, 2'000);
    copy->IsLowResVersion = true;
    copy = Await(client->Files().AddToNoteAsync(copy, note->Id, false, company));
    ASSERT_TRUE(copy);
    auto photo = std::make_shared<File>();
    photo->FileName = "offline.jpg";
    photo->FilePath = LocalFile(photo->FileName, 8'000);
    photo->HasLowResVersion = true;
    photo->LowResVersionId = copy->Id;
    photo = Await(client->Files().AddToNoteAsync(photo, note->Id, false, company));
    ASSERT_TRUE(photo);
    note->Files = {{copy, photo}};
    hub.Send<Messaging::EntityAddedMessage, std::shared_ptr<Note>>(Messaging::MessageIds::NoteAdded, note);
    server.SetOffline(false);

    EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
    ASSERT_TRUE(Settle(server));
    server.ClearRequests();
    issue->Priority = "After the pass";
    EXPECT_TRUE(Await(client->Issues().UpdateAsync(issue, false)));

    const QJsonArray puts = Requests("PUT", "/api/issues/");
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(Unsendable(puts.first().toObject(), {photos.path(), folder.path()}), QString());
}

} // namespace
} // namespace Vontarel::Testing
