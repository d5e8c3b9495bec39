// The synchronisation pass against the development server, with the real client and the real file.

#include "Client/ApiNotAuthorizedException.h"
#include "FaultyFiles.h"
#include "OnlineFixture.h"

#include <QFile>

namespace Vontarel::Testing {
namespace {

using namespace Models;

class SyncTest : public OnlineTest
{
protected:
    /// Runs a pass whose create, posted to `path`, is answered only once the store has filled up: the server holds
    /// the record, and the pass ends with the storage's error before it could keep the server's id.
    void AnswerOnAFullStore(const char* path)
    {
        // Works only if the store fills between the POST's arrival and its answer. A store filled
        // earlier would stop the pass before its request, and one filled after the release could
        // come too late to meet the answer.
        server.AddFault({"POST", path, Fault::Hang});
        auto pass = store->SyncChangesWithServerAsync();
        // A failed ASSERT here returns from this helper alone, so the calling tests wrap the call
        // in ASSERT_NO_FATAL_FAILURE to end with it.
        ASSERT_TRUE(WaitUntil([&] { return !server.Held().isEmpty(); }));
        FillStore(*store, true);
        server.Release();
        // Await takes the task by value, so the pass is moved in and must not be used afterwards.
        EXPECT_THROW(Await(std::move(pass)), StorageError);
    }
};

TEST_F(SyncTest, StoresTheDownloadAsTheServerHoldsIt)
{
    EXPECT_TRUE(SameProject(Comparable(Stored()), Comparable(*ServerProject())));
}

TEST_F(SyncTest, SendsATreeMadeOfflineOnceUnderItsParentsServerIds)
{
    const int systemId = FirstSystem().Id;
    server.SetOffline(true);
    MakeTree(systemId, "Damper", 3'000'000);
    // The count is not the number of requests to come: it is 4 here, while the pass below sends
    // five creates, one each for the task, issue and note and two for the files.
    EXPECT_EQ(Count(), 4);

    server.SetOffline(false);
    RestartApp();
    // Cleared after the restart, so that the sizes below count only what this pass sends.
    server.ClearRequests();
    EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));

    ASSERT_EQ(Requests("POST", "/AddToSystem/").size(), 1);
    ASSERT_EQ(Requests("POST", "api/issues/AddToTask/").size(), 1);
    ASSERT_EQ(Requests("POST", "api/notes/AddToIssue/").size(), 1);
    ASSERT_EQ(Requests("POST", "api/files/AddToNote/").size(), 2);
    EXPECT_EQ(Count(), 0);
    // Once both files are sent, the pass must also have removed their local copies from the photo
    // folder.
    EXPECT_FALSE(QFile::exists(photos.filePath("Damper.jpg")));
    EXPECT_FALSE(QFile::exists(photos.filePath("Damper_v2.jpg")));

    // This local hides the fixture's `server` for the rest of the test, which is why the control
    // call further down goes through `this->server`.
    const auto server = ServerProject();
    EXPECT_TRUE(SameProject(Comparable(Stored()), Comparable(*server)));
    const auto sent
        = std::ranges::find_if(*server->Worklist, [](const auto& t) { return t->TaskDescription == "Damper task"; });
    // An assertion that ends the test, since dereferencing the end iterator below would be
    // undefined.
    ASSERT_NE(sent, server->Worklist->end());
    EXPECT_EQ((*sent)->SystemId, systemId);
    ASSERT_EQ((*sent)->Issues->size(), 1);
    const auto& sentIssue = (*sent)->Issues->first();
    ASSERT_EQ(sentIssue->Notes->size(), 1);
    const auto& files = *sentIssue->Notes->first()->Files;
    ASSERT_EQ(files.size(), 2);
    // Picks the two files by their flag, so the test does not depend on the order in which the
    // server lists them.
    const auto photoOnServer = files[0]->IsLowResVersion ? files[1] : files[0];
    const auto copyOnServer = files[0]->IsLowResVersion ? files[0] : files[1];
    // The link must name the id that the server gave the copy, not the one the copy had while it
    // existed only on the device.
    EXPECT_EQ(photoOnServer->LowResVersionId, copyOnServer->Id);

    this->server.ClearRequests();
    // A second pass with nothing waiting must send no POST and no PUT. One that had failed to
    // record its results would repeat them here.
    EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
    EXPECT_EQ(Requests("POST", "api/").size(), 0);
    EXPECT_EQ(Requests("PUT", "api/").size(), 0);
}

TEST_F(SyncTest, SendsAnEditMadeOfflineAndKeepsOneMadeWhileItWasOnTheWire)
{
    System& system = FirstSystem();
    // A copy, so that changing the name does not alter the record behind `system` before the
    // update call does.
    auto edit = std::make_shared<System>(system);
    server.SetOffline(true);
    edit->SystemName = "Offline name";
    ASSERT_TRUE(Await(client->Systems().UpdateAsync(edit, false)));
    server.SetOffline(false);

    // The pass's PUT is held; meanwhile the user edits the same system again, offline.
    server.AddFault({"PUT", "/api/systems/*", Fault::Hang});
    auto pass = store->SyncChangesWithServerAsync();
    // The second edit may start only when the first PUT has reached the server. Made sooner, it
    // could be the one the pass sends, and nothing would be left waiting at the end.
    ASSERT_TRUE(WaitUntil([&] { return Requests("PUT", "/api/systems/").size() == 1; }));
    auto later = std::make_shared<System>(system);
    later->SystemName = "Newer name";
    ASSERT_TRUE(Await(store->UpdateSystemAsync(later, true)));
    server.Release();
    // The pass succeeds because its own PUT was accepted. That answer belongs to the older name,
    // so it must not mark the newer edit as sent.
    EXPECT_TRUE(Await(std::move(pass)));

    EXPECT_EQ(Count(), 1); // the newer name still waits
    server.ClearFaults();
    EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(SameProject(Comparable(Stored()), Comparable(*ServerProject())));
    EXPECT_EQ(FirstSystem().SystemName, "Newer name");
}

TEST_F(SyncTest, SkipsWhatTheServerRefusesAndGoesOn)
{
    const int systemId = FirstSystem().Id;
    server.SetOffline(true);
    auto refused = std::make_shared<Task>();
    refused->TaskDescription = "Refused";
    // Takes over the returned task, because the note below needs the id that the task was given
    // offline.
    refused = Await(client->Tasks().AddToSystemAsync(refused, systemId, false));
    auto note = std::make_shared<Note>();
    // The note refers to a parent the server does not know yet, so it cannot be sent before that
    // task has been accepted.
    note->TaskId = refused->Id;
    Await(client->Notes().AddToTaskAsync(note, false));
    auto taken = std::make_shared<Task>();
    taken->TaskDescription = "Taken";
    Await(client->Tasks().AddToSystemAsync(taken, systemId, false));
    server.SetOffline(false);

    server.AddFault({"POST", "/api/tasks/AddToSystem/*", Fault::Status, 422});
    // A refused record does not throw or stop the pass; it only turns the result to false. Three
    // records waited and two remain, the refused task and its note, so the task after them still
    // got through.
    EXPECT_FALSE(Await(store->SyncChangesWithServerAsync()));
    EXPECT_EQ(Requests("POST", "/api/notes/").size(), 0); // its note waits with it
    EXPECT_EQ(Count(), 2);

    server.ClearFaults();
    EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(SameProject(Comparable(Stored()), Comparable(*ServerProject())));
}

TEST_F(SyncTest, ReportsARefusedTokenAndNotADownServer)
{
    auto edit = std::make_shared<System>(FirstSystem());
    edit->SystemName = "Waits";
    Await(store->UpdateSystemAsync(edit, true));

    // Two ways to lack a valid sign-in are tried: a token the server no longer accepts, then no
    // token at all. Both must surface as the same exception, so that a caller can tell them from a
    // server that is down.
    server.ExpireTokens();
    EXPECT_THROW(Await(store->SyncChangesWithServerAsync()), Client::ApiNotAuthorizedException);
    host.Token = QString();
    EXPECT_THROW(Await(store->SyncChangesWithServerAsync()), Client::ApiNotAuthorizedException);
    // Leaving by an exception must still clear the syncing state, and the edit must stay in the
    // count so that a later pass can send it.
    EXPECT_FALSE(store->IsSyncing());
    EXPECT_EQ(Count(), 1);

    // The tick only logs it.
    hub.Send<Messaging::UnsyncedChangeMessage>(Messaging::MessageIds::SyncChanges);
    // Nobody awaits the pass that the message starts, so its failure can be seen only in the log,
    // and only after the event loop has run.
    EXPECT_TRUE(WaitUntil([&] { return log.Contains("Error syncing changes."); }));
}

TEST_F(SyncTest, DropsAFileWhoseLocalCopyIsGoneAndUnlinksItsPhoto)
{
    const int systemId = FirstSystem().Id;
    server.SetOffline(true);
    const Tree tree = MakeTree(systemId, "Lost", 50'000);
    // Only the low-resolution copy disappears; the photo itself stays and can still be sent.
    ASSERT_TRUE(QFile::remove(tree.Copy->FilePath));
    server.SetOffline(false);

    // The result is false because a file was lost, yet the count drops to 0: a dropped file does
    // not wait for another try. One file POST remains, the photo's.
    EXPECT_FALSE(Await(store->SyncChangesWithServerAsync()));
    EXPECT_TRUE(log.Contains("is gone; the file cannot be sent and is dropped."));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Requests("POST", "api/files/AddToNote/").size(), 1);
    const auto serverProject = ServerProject();
    const auto issue = std::ranges::find_if(*serverProject->Issues,
                                            [](const auto& i) { return i->IssueDescription == "Lost issue"; });
    ASSERT_NE(issue, serverProject->Issues->end());
    const auto& files = *(*issue)->Notes->first()->Files;
    ASSERT_EQ(files.size(), 1);
    // A photo sent with its old link would point to a copy that the server never receives, so both
    // the flag and the id must be reset.
    EXPECT_FALSE(files[0]->HasLowResVersion);
    EXPECT_EQ(files[0]->LowResVersionId, 0);
    // The loss is reported once; the next pass finds nothing left to do and succeeds.
    EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
}

TEST_F(SyncTest, APassThatStopsEarlyStillEndsWithItsSummary)
{
    // After the pass's own check, the server is gone, or refuses the sign-in, at the checks of the first edit.
    struct Case
    {
        const char* Name;
        // Both rules begin at the second matching request, so the pass's first check succeeds, and
        // they go on for up to 100 matches, so that further checks fail as well.
        FaultRule Check;
        bool Throws;
    } cases[] = {
        {"lost connection", {"GET", "/api/projects/CheckConnection", Fault::Drop, 0, 2, 100}, false},
        {"refused sign-in", {"GET", "/api/projects/CheckConnection", Fault::Status, 401, 2, 100}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        auto edit = std::make_shared<System>(FirstSystem());
        edit->SystemName = each.Name;
        ASSERT_TRUE(Await(store->UpdateSystemAsync(edit, true)));
        server.AddFault(each.Check);
        const QString summary = "SyncChangesWithServerAsync for project";
        // The log keeps growing over both cases, so the counts are taken before the pass and only
        // the difference is tested.
        const qsizetype summaries = log.Text().count(summary);
        const qsizetype tasks = log.Text().count("updated tasks to sync");
        if (each.Throws)
            EXPECT_THROW(Await(store->SyncChangesWithServerAsync()), Client::ApiNotAuthorizedException);
        else
            EXPECT_FALSE(Await(store->SyncChangesWithServerAsync()));
        server.ClearFaults();
        EXPECT_EQ(log.Text().count(summary), summaries + 1);
        EXPECT_EQ(log.Text().count("updated tasks to sync"), tasks) << "it stopped at the systems";
        // With the faults gone this pass sends the edit, so the next case starts with nothing left
        // over from this one.
        EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
    }
}

// On a full store a pass sends no create that it could not record: each record made offline reaches the server
// once, whether the sync button or the tick asks, and once there is room again.
TEST_F(SyncTest, AFullStoreCreatesNothingTwice)
{
    // Installed before the restart, so that the restarted app runs with it from its beginning.
    FaultyFiles::Install();
    RestartApp();
    const int systemId = FirstSystem().Id;
    // A copy of the issue, so its id stays usable while the passes below change the stored
    // project.
    const Issue onServer = *Stored().Issues->first();
    const int company = Stored().CompanyModelId;
    struct Case
    {
        const char* Kind;
        const char* Field;
        std::function<bool(const QString&)> Make;
    } cases[] = {
        {"task", "TaskDescription",
         [&](const QString& name) {
             auto task = std::make_shared<Task>();
             task->TaskDescription = name;
             return Await(client->Tasks().AddToSystemAsync(task, systemId, false)) != nullptr;
         }},
        {"issue", "IssueDescription",
         [&](const QString& name) {
             auto issue = std::make_shared<Issue>();
             issue->IssueDescription = name;
             return Await(client->Issues().AddToSystemAsync(issue, systemId, false)) != nullptr;
         }},
        {"note", "NoteText",
         [&](const QString& name) {
             auto note = std::make_shared<Note>();
             note->IssueId = onServer.Id;
             note->NoteText = name;
             return Await(client->Notes().AddToIssueAsync(note, false)) != nullptr;
         }},
        {"file", "FileName",
         [&](const QString& name) {
             auto file = std::make_shared<File>();
             file->FileName = name;
             file->FilePath = LocalFile(name, 20'000);
             return Await(client->Files().AddToIssueAsync(file, onServer.Id, false, company)) != nullptr;
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Kind);
        const QString name = QString("Full disk %1").arg(each.Kind);
        // The record has to be made before the store fills, since a full store could not take it,
        // and offline, so that it waits for a pass instead of going straight to the server.
        server.SetOffline(true);
        ASSERT_TRUE(each.Make(name));
        server.SetOffline(false);
        FillStore(*store, true);
        // Passes 0 and 2 are called directly and must throw; pass 1 comes from the hub message,
        // where only the log can show that it stopped.
        for (int pass = 0; pass < 3; ++pass) {
            if (pass == 1) {
                const QString said = "The device's storage is full, so syncing stops before its next request.";
                // Pass 0 may already have logged this sentence, so the test waits for the number
                // to grow, not merely for the text to be there.
                const qsizetype stopped = log.Text().count(said);
                hub.Send<Messaging::UnsyncedChangeMessage>(Messaging::MessageIds::SyncChanges);
                EXPECT_TRUE(WaitUntil([&] { return log.Text().count(said) > stopped; }));
                // Pass 2 must be a pass of its own, so the one started by the message has to be
                // over first.
                EXPECT_TRUE(WaitUntil([&] { return !store->IsSyncing(); }));
                continue;
            }
            try {
                Await(store->SyncChangesWithServerAsync());
                // This records a failure without throwing, so the loop goes on. An exception of
                // another type is not caught here and ends the test.
                ADD_FAILURE() << "a pass on a full store went through";
            } catch (const StorageError& error) {
                EXPECT_EQ(error.Fault(), StorageFault::Full) << error.what();
            }
        }
        // Holding counts distinct ids, so a record created twice under this name would give 2.
        // While the store is full the limit is one; once there is room, exactly one is required.
        EXPECT_LE(server.Holding(each.Field, name), 1) << "while the store was full";
        EXPECT_EQ(Count(), 1);
        FillStore(*store, false);
        EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
        EXPECT_EQ(server.Holding(each.Field, name), 1);
        EXPECT_EQ(Count(), 0);
    }
}

// The server took the create, and its answer met a full store: the next passes store that answer rather than create
// the record again, and until one can, the record keeps its temporary id on the device, in pages' look-ups too.
TEST_F(SyncTest, AnAnswerAFullStoreCouldNotKeepIsStoredWithoutASecondCreate)
{
    FaultyFiles::Install();
    RestartApp();
    server.SetOffline(true);
    auto task = std::make_shared<Task>();
    task->TaskDescription = "Answered on a full disk";
    task = Await(client->Tasks().AddToSystemAsync(task, FirstSystem().Id, false));
    ASSERT_TRUE(task);
    const int temporaryId = task->Id;
    server.SetOffline(false);

    ASSERT_NO_FATAL_FAILURE(AnswerOnAFullStore("/api/tasks/**"));
    EXPECT_EQ(server.Holding("TaskDescription", task->TaskDescription), 1);
    // The server already holds the task, but the device could not store the answer, so a look-up
    // must still find the task as new under its temporary id.
    const auto looked = Await(store->LookUpAsync(Client::RecordKind::Task, temporaryId));
    EXPECT_EQ(looked.Id, temporaryId);
    EXPECT_TRUE(looked.IsNew);

    // Cleared before both passes, so the zero POSTs below cover the one that fails on the full
    // store and the one that succeeds.
    server.ClearRequests();
    EXPECT_THROW(Await(store->SyncChangesWithServerAsync()), StorageError);
    FillStore(*store, false);
    EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
    EXPECT_EQ(Requests("POST", "/api/tasks/").size(), 0);
    EXPECT_EQ(server.Holding("TaskDescription", task->TaskDescription), 1);
    EXPECT_EQ(Count(), 0);
    // The temporary id must still lead to the task after the sync, now no longer new, so that a
    // page holding the old id keeps working.
    EXPECT_FALSE(Await(store->LookUpAsync(Client::RecordKind::Task, temporaryId)).IsNew);
}

// The app ends before it could store the answer: the next start knows only that the create was on its way, and the
// pass sends it once more, the one second copy that a lost answer costs, and no record is lost.
TEST_F(SyncTest, AnAnswerLostToARestartCostsOneSecondCopyAndNoMore)
{
    FaultyFiles::Install();
    RestartApp();
    server.SetOffline(true);
    auto note = std::make_shared<Note>();
    note->IssueId = Stored().Issues->first()->Id;
    note->NoteText = "Answered, then the app ended";
    ASSERT_TRUE(Await(client->Notes().AddToIssueAsync(note, false)));
    server.SetOffline(false);

    ASSERT_NO_FATAL_FAILURE(AnswerOnAFullStore("/api/notes/**"));
    // There is room again, but no pass runs before the restart; one would store the answer that is
    // still held in memory, and the test would lose its case.
    FillStore(*store, false);
    RestartApp();

    EXPECT_EQ(Count(), 1);
    // The first pass sends the second copy and the second pass must add nothing, so the server
    // ends with 2 notes and not 3.
    for (int again = 0; again < 2; ++again)
        EXPECT_TRUE(Await(store->SyncChangesWithServerAsync()));
    EXPECT_EQ(server.Holding("NoteText", note->NoteText), 2);
    EXPECT_EQ(Count(), 0);
    int onDevice = 0;
    for (const auto& issue : *Stored().Issues)
        for (const auto& kept : *issue->Notes)
            onDevice += kept->NoteText == note->NoteText ? 1 : 0;
    // Although the server has two copies, the device must show the note once.
    EXPECT_EQ(onDevice, 1);
}

TEST_F(SyncTest, ACountTheScreensCouldNotTakeIsLogged)
{
    // The subscriber throws whenever it is told a new count. The update must succeed all the same,
    // because the edit is stored whether or not a screen can show the number.
    QObject screen;
    hub.Subscribe<Messaging::UnsyncedChangeMessage, int>(&screen, Messaging::MessageIds::UnsyncedCountChanged,
                                                         [](const int&) { throw Error("The badge is gone."); });
    auto edit = std::make_shared<System>(FirstSystem());
    edit->SystemName = "Counted";
    ASSERT_TRUE(Await(store->UpdateSystemAsync(edit, true)));
    EXPECT_TRUE(log.Contains("Unsynced count was decremented, but there was a problem updating the ui."));
}

} // namespace
} // namespace Vontarel::Testing
