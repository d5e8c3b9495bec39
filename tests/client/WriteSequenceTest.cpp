// The write sequence on records the store knows: which requests go out, what is stamped, and what the store and
// the caller are given.

#include "ClientFixture.h"
#include "ScriptedServer.h"
#include "support/Printers.h"

#include <QJsonDocument>

#include <atomic>

namespace Vontarel::Testing {

using namespace Client;
using Models::Issue;
using Models::Task;

namespace {

/// An API that takes everything: a create answers with the record and the server id 500.
QByteArray TakeEverything(const ScriptedServer::Request& request)
{
    // The connection check, the activity updates and the record updates are not POSTs, so they
    // succeed on a 200 with an empty body.
    if (request.Method != "POST")
        return ScriptedServer::Answer(200, "");
    // The sent fields come back as they went out, with the two server-given ones set over them; a
    // create sent with Id 0 is answered with Id 500. Tasks get an IssueIdentifier as well, as the
    // kind of record is not looked at.
    QJsonObject record = QJsonDocument::fromJson(request.Body).object();
    record["Id"] = 500;
    record["IssueIdentifier"] = "ISS-500";
    return ScriptedServer::Answer(200, QJsonDocument(record).toJson());
}

// Renders the recorded requests as "METHOD /path", in the order the server lists them, so that a
// test can compare the whole sequence at once.
QStringList Sent(const ScriptedServer& server)
{
    QStringList sent;
    for (const auto& request : server.Requests())
        sent.append(QString::fromLatin1(request.Method + ' ' + request.Path));
    return sent;
}

QJsonObject Body(const ScriptedServer::Request& request)
{
    return QJsonDocument::fromJson(request.Body).object();
}

/// While it lives, every reading of the clock is a tick later than the one before: a stamp that reads the clock
/// twice can never agree with itself by chance, as two readings of the system's clock on one tick would.
class TickingClock
{
public:
    TickingClock()
    {
        // The seed has to be read while the earlier clock is still in place. After the swap UtcNow
        // would go through Read and hand back the counter's own starting value, 0, instead of the
        // present time.
        next = Models::DateTime::UtcNow().Ticks();
        _replaced = Models::DateTime::SetClock(&Read);
    }
    ~TickingClock() { Models::DateTime::SetClock(_replaced); }
    // A copy would put the earlier clock back when it died, while the first object still relied on
    // the ticking one.
    TickingClock(const TickingClock&) = delete;
    TickingClock& operator=(const TickingClock&) = delete;

private:
    // The reading is the value before the increment: seeded with n, the readings are n, n + 1, n +
    // 2. Read is static and has no object to look into, which is why the counter is static too;
    // being atomic, it never gives two threads the same tick.
    static Models::DateTime Read() { return Models::DateTime::FromTicks(next++); }

    static inline std::atomic<qint64> next = 0;
    Models::DateTime::Clock _replaced;
};

// The returned record is an object of its own, apart from the one handed to the store. A test
// edits it to make it differ from what was stored, which is how a change of status is presented to
// UpdateAsync.
std::shared_ptr<Task> StoredTask(RecordingLocalService& store, int id, TaskStatus status)
{
    Task task;
    task.Id = id;
    task.TaskStatus = status;
    task.ProjectId = 12;
    store.Keep(RecordKind::Task, task);
    return std::make_shared<Task>(task);
}

} // namespace

class WriteSequence : public testing::Test
{
protected:
    // Declared before the client because the client is built with its address; members are
    // destroyed in reverse, so the server also outlives the client.
    ScriptedServer Server{&TakeEverything};
    SignedInClient Client{Server.Url()};
    TestLog Log;

    // The same project that StoredTask writes into its tasks, so the current project and the
    // record's own agree.
    void SetUp() override { Client.Store.CurrentProjectId = 12; }
};

TEST_F(WriteSequence, CompletingATaskSendsTheFourRequestsWithTheCompletionStamps)
{
    const auto task = StoredTask(Client.Store, 17, TaskStatus::InProgress);
    task->TaskStatus = TaskStatus::Complete;
    // Differs from the signed-in user's id, so the check on the sent body shows that the update
    // leaves this field as the caller set it.
    task->LastEditById = "earlier";

    EXPECT_TRUE(Await(Client.Facade.Tasks().UpdateAsync(task, false)));

    // Comparing the whole list catches a request that is extra, missing or out of order. It also
    // fixes the positions used below: 1 is the user's activity, 2 the task itself.
    EXPECT_EQ(Sent(Server),
              QStringList({"GET /api/projects/CheckConnection", "PUT /api/users/UpdateLastActivity/user-7",
                           "PUT /api/tasks/UpdateTask/17", "PUT /api/projects/UpdateLastActivity/12"}));
    const QJsonObject sent = Body(Server.Requests()[2]);
    EXPECT_EQ(sent["TaskStatus"], 2);
    EXPECT_EQ(sent["MarkedCompleteById"], "user-7");
    EXPECT_EQ(sent["MarkedCompleteByEmail"], "site.lead@example.com");
    EXPECT_TRUE(sent["DateCompleted"].isString());
    EXPECT_EQ(sent["LastEditById"], "earlier");
    EXPECT_EQ(Server.Requests()[1].Body, "null");
    // The list orders the store's calls among themselves; it does not say where they fall between
    // the requests.
    EXPECT_EQ(Client.Store.Calls, QStringList({"StoreSendingAsync 17", "UpdateTaskAsync 17 false"}));
}

TEST_F(WriteSequence, AnEditKeepsTheCompletionOrClosingThatAnEarlierEditStamped)
{
    const auto task = StoredTask(Client.Store, 17, TaskStatus::Complete);
    // A tick count far in the past, so a stamp renewed by this edit could not equal it by chance.
    task->DateCompleted = Models::DateTime::FromTicks(1000);
    task->MarkedCompleteById = "someone-else";
    Await(Client.Facade.Tasks().UpdateAsync(task, false));
    EXPECT_EQ(task->DateCompleted, Models::DateTime::FromTicks(1000));
    EXPECT_EQ(task->MarkedCompleteById, "someone-else");
    EXPECT_EQ(task->MarkedCompleteByEmail, "site.lead@example.com") << "an empty stamp is filled";

    Issue stored;
    stored.Id = 30;
    stored.IssueOwnerStatus = IssueStatusEnum::Closed;
    Client.Store.Keep(RecordKind::Issue, stored);
    const auto issue = std::make_shared<Issue>(stored);
    issue->ClosedById = "closer";
    issue->ClosedByEmail = "closer@example.com";
    issue->DateClosed = Models::DateTime::FromTicks(2000);
    // The signed-in user is the assignee here, so the same edit also stamps the respondent's side.
    issue->AssignedToIndividualId = "user-7";
    Await(Client.Facade.Issues().UpdateAsync(issue, false));
    EXPECT_EQ(issue->ClosedById, "closer");
    EXPECT_EQ(issue->DateClosed, Models::DateTime::FromTicks(2000));
    ASSERT_TRUE(issue->LastOwnerEdit);
    EXPECT_GT(*issue->LastOwnerEdit, Models::DateTime::FromTicks(2000)) << "the owner's last edit is this one";
    EXPECT_EQ(issue->LastRespondentEditById, "user-7");

    // Reopened and completed again: this completion is new.
    const auto reopened = StoredTask(Client.Store, 18, TaskStatus::InProgress);
    // The store holds task 18 as InProgress, so this edit is the one that completes it and the old
    // name is replaced. Task 17 was already Complete in the store, and its name stayed.
    reopened->TaskStatus = TaskStatus::Complete;
    reopened->MarkedCompleteById = "first-completer";
    Await(Client.Facade.Tasks().UpdateAsync(reopened, false));
    EXPECT_EQ(reopened->MarkedCompleteById, "user-7");
}

TEST_F(WriteSequence, TheEditThatClosesAnIssueStampsItsClosingAndTheOwnersLastEditAsOneMoment)
{
    // With this clock two equal stamps mean one reading: had the closing and the owner's edit each
    // read it, they would be at least a tick apart.
    const TickingClock clock;
    Issue stored;
    stored.Id = 40;
    stored.IssueOwnerStatus = IssueStatusEnum::Open;
    Client.Store.Keep(RecordKind::Issue, stored);
    const auto issue = std::make_shared<Issue>(stored);
    issue->IssueOwnerStatus = IssueStatusEnum::Closed;
    EXPECT_TRUE(Await(Client.Facade.Issues().UpdateAsync(issue, false)));
    // Both are dereferenced next, so the test has to stop here if either is empty.
    ASSERT_TRUE(issue->DateClosed && issue->LastOwnerEdit);
    EXPECT_EQ(*issue->LastOwnerEdit, *issue->DateClosed);
    ASSERT_EQ(Server.Requests().size(), 4);
    const QJsonObject sent = Body(Server.Requests()[2]);
    // The request body is compared as well, since it is what the server would store.
    EXPECT_EQ(sent["LastOwnerEdit"], sent["DateClosed"]);
}

TEST_F(WriteSequence, AnIssueThatIsNotClosedLosesItsClosingAndOnlyItsAssigneeStampsAReply)
{
    // The status is left at its default and nothing is kept in the store, so the closing fields
    // set below have no closed state behind them and are expected to be cleared.
    const auto issue = std::make_shared<Issue>();
    issue->Id = 31;
    issue->ClosedById = "closer";
    issue->DateClosed = Models::DateTime::FromTicks(2000);
    issue->AssignedToIndividualId = "someone-else";
    Await(Client.Facade.Issues().UpdateAsync(issue, false));
    // The check is for a null string, not merely an empty one.
    EXPECT_TRUE(issue->ClosedById.isNull());
    EXPECT_FALSE(issue->DateClosed);
    EXPECT_EQ(issue->LastOwnerEditById, "user-7");
    EXPECT_FALSE(issue->LastRespondentEdit);
}

TEST_F(WriteSequence, ATemporaryIdNeverGoesOutAndARenumberedOneIsTranslated)
{
    Task offline;
    // Queue hands out the temporary id, which the test uses from here on as the caller's only name
    // for the task.
    const int queued = Client.Store.Queue(RecordKind::Task, offline);
    const auto task = std::make_shared<Task>(*Client.Store.Stored<Task>(RecordKind::Task, queued));
    // True although nothing is sent: the edit is kept in the store. The same update made by the
    // pass, further down, gives false.
    EXPECT_TRUE(Await(Client.Facade.Tasks().UpdateAsync(task, false)));

    auto issue = std::make_shared<Issue>();
    // The last two arguments are needed: without them the call throws, as
    // ArgumentsAreCheckedBeforeAnythingElse shows.
    const auto stored = Await(Client.Facade.Issues().AddToTaskAsync(issue, queued, false, {}, 12));
    EXPECT_TRUE(Server.Requests().isEmpty());
    // Both calls end in true, where the update that was sent in the completion test ends in false.
    EXPECT_EQ(Client.Store.Calls, QStringList({Format("UpdateTaskAsync {0} true", queued), "AddIssueAsync 0 true"}));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(Client.Store.IsQueued(RecordKind::Issue, stored->Id));
    EXPECT_FALSE(Await(Client.Facade.Tasks().UpdateAsync(task, true))) << "the pass too sends nothing";

    // From here the store knows the task as 41, while the caller goes on passing the temporary id.
    Client.Store.Renumber(RecordKind::Task, queued, 41);
    issue = std::make_shared<Issue>();
    Await(Client.Facade.Issues().AddToTaskAsync(issue, queued, false, {}, 12));
    EXPECT_EQ(issue->TaskId, 41) << "the caller's record holds the task's id as it is now";
    EXPECT_EQ(issue->Id, 500);
    EXPECT_EQ(issue->IssueIdentifier, "ISS-500");
    // The count covers the whole test, so these four all belong to the last create and the earlier
    // writes added none.
    ASSERT_EQ(Server.Requests().size(), 4);
    EXPECT_EQ(Server.Requests()[2].Path, "/api/issues/AddToTask/41");
    // The create goes out with Id 0; the 500 checked above comes from the server's answer.
    EXPECT_EQ(Body(Server.Requests()[2])["Id"], 0);
}

TEST_F(WriteSequence, ThePassFillsOnlyTheStampsThatAreEmptyAndStoresNothing)
{
    const auto task = std::make_shared<Task>();
    task->EnteredById = "offline-author";
    task->EnteredByEmail = "author@example.com";
    task->EnteredDate = Models::DateTime::FromTicks(5000);
    task->TaskStatus = TaskStatus::Complete;
    // The last argument marks the call as the pass. The author's stamps were made offline and have
    // to survive it, while the completion, which nobody stamped, gets the signed-in user.
    const auto created = Await(Client.Facade.Tasks().AddToSystemAsync(task, 9, true));

    ASSERT_TRUE(created);
    EXPECT_EQ(created->Id, 500);
    EXPECT_EQ(created->SystemId, 9);
    EXPECT_EQ(task->EnteredById, "offline-author");
    EXPECT_EQ(task->EnteredDate, Models::DateTime::FromTicks(5000));
    EXPECT_EQ(task->MarkedCompleteById, "user-7");
    EXPECT_TRUE(Client.Store.Calls.isEmpty());
}

TEST_F(WriteSequence, WithNobodySignedInAWriteStopsBeforeSendingOrStoringAnything)
{
    Client.Facade.SetCurrentUser(nullptr);
    const auto task = StoredTask(Client.Store, 17, TaskStatus::InProgress);
    // Caught by hand rather than with EXPECT_THROW because the exception's own StoredNothing is
    // checked too. FAIL is reached only if nothing was thrown.
    try {
        Await(Client.Facade.Tasks().UpdateAsync(task, false));
        FAIL() << "The write went on without a user.";
    } catch (const ApiNotAuthorizedException& error) {
        EXPECT_TRUE(error.StoredNothing());
    }
    EXPECT_TRUE(Server.Requests().isEmpty());
    EXPECT_TRUE(Client.Store.Calls.isEmpty());
    // The caller's record is unstamped too, so the refusal comes before the stamping.
    EXPECT_FALSE(task->LastEdit);
}

TEST_F(WriteSequence, ArgumentsAreCheckedBeforeAnythingElse)
{
    // One bad argument per call: a null record, a parent id of 0, an empty list of cells, and a
    // note fresh from its constructor.
    EXPECT_THROW(Await(Client.Facade.Tasks().UpdateAsync(nullptr, false)), ArgumentError);
    EXPECT_THROW(Await(Client.Facade.Tasks().AddToProjectAsync(std::make_shared<Task>(), 0, false)), ArgumentError);
    EXPECT_THROW(Await(Client.Facade.Tables().UpdateCellsAsync({}, false)), ArgumentError);
    EXPECT_THROW(Await(Client.Facade.Notes().AddToIssueAsync(std::make_shared<Models::Note>(), false)), ArgumentError);
    try {
        Await(Client.Facade.Issues().AddToTaskAsync(std::make_shared<Issue>(), 7, false));
        FAIL();
    } catch (const Error& error) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(error.what(), "A parent id for the task must be supplied.");
    }
    EXPECT_TRUE(Server.Requests().isEmpty());
    EXPECT_TRUE(Client.Store.Calls.isEmpty());
}

} // namespace Vontarel::Testing
