// The writes of the screens against the development server, in each state a site finds it in: reachable, down,
// refusing the request, and refusing the token. The server's own record of what it received is the judge.

#include "ClientFixture.h"
#include "support/DevServer.h"
#include "support/Printers.h"

#include <QJsonDocument>

namespace Vontarel::Testing {

using namespace Client;
using Models::Issue;
using Models::Note;
using Models::Task;

namespace {

// The failure trace prints a state as its number, so "in state 2" means Refused.
enum class State { Reachable, Down, Refused, NotAuthorized };

// One row of the table that the state test runs through. Path serves both to place a fault and to
// find the request in the server's record. StoreCall is matched as a prefix, and its opening
// "Update" also tells an update from a create.
struct Write
{
    const char* Name;
    QString Path;                                    ///< what the write is sent to
    QString StoreCall;                               ///< the start of the store's call
    std::function<Async<bool>(VontarelClient*)> Run; ///< true when the caller got a result
};

// The updates take the first task, issue and note of the project as the server holds them, so
// their ids are ones it knows. The creates use project 1, which SetUp also makes the current
// project.
QList<Write> Writes(const QJsonObject& project)
{
    const QJsonObject task = project["Worklist"].toArray()[0].toObject();
    const QJsonObject issue = project["Issues"].toArray()[0].toObject();
    const QJsonObject note = project["Notes"].toArray()[0].toObject();
    const int taskId = task["Id"].toInt();
    const int issueId = issue["Id"].toInt();
    const int noteId = note["Id"].toInt();
    const auto taskRecord = Json::Read<Task>(QJsonDocument(task).toJson());
    const auto issueRecord = Json::Read<Issue>(QJsonDocument(issue).toJson());
    const auto noteRecord = Json::Read<Note>(QJsonDocument(note).toJson());
    // Each write gets a fresh copy, so that one state's stamps do not meet the next.
    return {
        {"task update", Format("/api/tasks/UpdateTask/{0}", taskId), Format("UpdateTaskAsync {0}", taskId),
         [taskRecord](VontarelClient* client) {
             return client->Tasks().UpdateAsync(std::make_shared<Task>(*taskRecord), false);
         }},
        {"issue update", Format("/api/issues/{0}", issueId), Format("UpdateIssueAsync {0}", issueId),
         [issueRecord](VontarelClient* client) {
             return client->Issues().UpdateAsync(std::make_shared<Issue>(*issueRecord), false);
         }},
        {"note update", Format("/api/notes/{0}", noteId), Format("UpdateNoteAsync {0}", noteId),
         [noteRecord](VontarelClient* client) {
             return client->Notes().UpdateAsync(std::make_shared<Note>(*noteRecord), false);
         }},
        {"task create", "/api/tasks/AddToProject/1", "AddTaskAsync",
         [](VontarelClient* client) -> Async<bool> {
             // A create yields the record, so a non-null pointer counts as the result. This lambda
             // is a coroutine and captures nothing, so nothing it uses can go away with the
             // closure while it is suspended. The update lambdas do capture, but only pass on the
             // Async they are given.
             auto task = std::make_shared<Task>();
             task->TaskDescription = "Flush the strainers";
             co_return co_await client->Tasks().AddToProjectAsync(task, 1, false) != nullptr;
         }},
        {"issue create", "/api/issues/AddToProject/1", "AddIssueAsync",
         [](VontarelClient* client) -> Async<bool> {
             auto issue = std::make_shared<Issue>();
             issue->IssueDescription = "Valve tag missing";
             co_return co_await client->Issues().AddToProjectAsync(issue, 1, false) != nullptr;
         }},
        {"note create", "/api/notes/AddToProject/1", "AddNoteAsync",
         [](VontarelClient* client) -> Async<bool> {
             auto note = std::make_shared<Note>();
             note->ProjectId = 1;
             note->NoteText = "Commissioning starts Monday";
             co_return co_await client->Notes().AddToProjectAsync(note, false) != nullptr;
         }},
    };
}

// Turns the server's record into lines such as "PUT /api/issues/12", in the order received, so
// that a test can compare whole sequences.
QStringList Received(const DevServer& server)
{
    QStringList received;
    for (const QJsonValue& request : server.Requests())
        received.append(request["method"].toString() + ' ' + request["path"].toString());
    return received;
}

} // namespace

// Server is declared before Client because Client's initializer asks it for its address. Login
// then replaces the fixture's made-up token and user with ones this server issued.
class DevServerWrites : public testing::Test
{
protected:
    DevServer Server;
    SignedInClient Client{Server.Url(), Server.Url()};
    QJsonObject Project;

    void SetUp() override
    {
        // The sign-in form carries the client secret, so it has to be set before Login.
        Client.Config.SetClientSecret(Server.ClientSecret());
        Await(Client.Facade.Login({"alex.morgan@northbridge.example", Server.Password()}));
        Client.Facade.SetCurrentUser(Await(Client.Facade.Users().GetUserInfoAsync()));
        // A fatal failure here keeps the test body from running, and the bodies dereference
        // CurrentUser without a check.
        ASSERT_TRUE(Client.Facade.CurrentUser());
        Client.Store.CurrentProjectId = 1;
        Project = Server.State()["Projects"].toArray()[0].toObject();
        // Comes last, so that the requests of the sign-in do not count among those a test expects.
        Server.ClearRequests();
    }
};

TEST_F(DevServerWrites, CompletingATaskSendsTheCheckTheUserStampThePutAndTheProjectStamp)
{
    const QJsonObject stored = Project["Worklist"].toArray()[1].toObject();
    const auto task = Json::Read<Task>(QJsonDocument(stored).toJson());
    // The store keeps the task as not started and the caller then passes it as complete, so the
    // update has a change of status to find. That change is what the completion stamps checked
    // below belong to.
    task->TaskStatus = TaskStatus::NotStarted;
    Client.Store.Keep(RecordKind::Task, *task);
    task->TaskStatus = TaskStatus::Complete;

    EXPECT_TRUE(Await(Client.Facade.Tasks().UpdateAsync(task, false)));

    const QString user = Client.Facade.CurrentUser()->Id;
    EXPECT_EQ(
        Received(Server),
        QStringList({"GET /api/projects/CheckConnection", "PUT /api/users/UpdateLastActivity/" + user,
                     Format("PUT /api/tasks/UpdateTask/{0}", task->Id), "PUT /api/projects/UpdateLastActivity/1"}));
    // Index 2 is the task's PUT, third in the sequence above. The record holds the body as text,
    // so it is parsed again here.
    const QJsonObject sent
        = QJsonDocument::fromJson(Server.Requests().at(2).toObject()["body"].toString().toUtf8()).object();
    EXPECT_EQ(sent["TaskStatus"], 2);
    EXPECT_EQ(sent["MarkedCompleteById"], user);
    EXPECT_EQ(sent["MarkedCompleteByEmail"], "alex.morgan@northbridge.example");
    EXPECT_TRUE(sent["DateCompleted"].isString());
    EXPECT_EQ(Client.Store.Calls,
              QStringList({Format("StoreSendingAsync {0}", task->Id), Format("UpdateTaskAsync {0} false", task->Id)}));
}

// Runs the six writes in each of the four states, 24 rounds over one server and one client. Each
// round therefore first clears the requests, faults and store calls of the one before.
TEST_F(DevServerWrites, EveryWriteIsSentOrQueuedAsTheServerAllows)
{
    // NotAuthorized stands last because nothing in the loop signs in again after the tokens
    // expire.
    const State states[] = {State::Reachable, State::Down, State::Refused, State::NotAuthorized};
    for (const State state : states) {
        for (const Write& write : Writes(Project)) {
            SCOPED_TRACE(
                Format("{0} in state {1}", QString::fromLatin1(write.Name), static_cast<int>(state)).toStdString());
            const TestLog log;
            Server.ClearRequests();
            Server.ClearFaults();
            Client.Store.Calls.clear();
            Server.SetOffline(state == State::Down);
            if (state == State::NotAuthorized)
                Server.ExpireTokens();
            // The fault's path has no leading slash, so "/api/issues/12" becomes "api/issues/12".
            // It names the write's own path alone, so the connection check still passes and the
            // write itself meets the 500.
            if (state == State::Refused)
                Server.AddFault({.Path = write.Path.mid(1), .Fault = Fault::Status, .Status = 500});

            // Stays false when Run throws, which the check on the result relies on for
            // NotAuthorized.
            bool result = false;
            bool refusedToken = false;
            try {
                result = Await(write.Run(&Client.Facade));
            } catch (const ApiNotAuthorizedException& error) {
                refusedToken = true;
                // The exception must say that the change was stored, or the caller would take it
                // for lost.
                EXPECT_FALSE(error.StoredNothing());
            }
            Server.SetOffline(false);

            EXPECT_EQ(refusedToken, state == State::NotAuthorized);
            // A queued write counts as a result too, so Down and Refused also yield true.
            EXPECT_EQ(result, state != State::NotAuthorized);
            // An update that leaves is kept as it leaves, whatever comes of it; then, as every write, as it ended.
            QStringList calls = Client.Store.Calls;
            // When the server is down or refuses the token, the update never leaves, so no
            // StoreSendingAsync is expected. For "UpdateIssueAsync 12" the section after the first
            // space is "12", giving "StoreSendingAsync 12". Taking that call off the list leaves
            // one call to check for updates and creates alike.
            if (write.StoreCall.startsWith("Update") && (state == State::Reachable || state == State::Refused)) {
                ASSERT_FALSE(calls.isEmpty());
                EXPECT_EQ(calls.takeFirst(), "StoreSendingAsync " + write.StoreCall.section(' ', 1));
            }
            ASSERT_EQ(calls.size(), 1);
            EXPECT_TRUE(calls[0].startsWith(write.StoreCall)) << calls[0].toStdString();
            // The store's call ends in "false" only when the server took the write; in the other
            // three states the change still has to be sent.
            EXPECT_EQ(calls[0].endsWith("false"), state == State::Reachable);
            // Exactly one match also rules out a second attempt after the 500. The refused request
            // counts as sent, since the server did receive it.
            const bool sent = Received(Server).filter(write.Path).size() == 1;
            EXPECT_EQ(sent, state == State::Reachable || state == State::Refused);
            // Only a refusal of the request itself is logged as an error; being offline or holding
            // an expired token is not.
            EXPECT_EQ(log.Contains("Error "), state == State::Refused);
        }
    }
}

TEST_F(DevServerWrites, AnExpiredTokenIsReportedAfterTheChangeIsStored)
{
    Server.ExpireTokens();
    const auto note = std::make_shared<Note>();
    note->ProjectId = 1;
    try {
        Await(Client.Facade.Notes().AddToProjectAsync(note, false));
        FAIL();
    } catch (const ApiNotAuthorizedException& error) {
        // The new note's id is read from the record the exception carries, and that id must be the
        // one queued in the store.
        const auto stored = error.StoredRecord<Note>();
        ASSERT_TRUE(stored);
        EXPECT_TRUE(Client.Store.IsQueued(RecordKind::Note, stored->Id));
    }
    // The refusal already comes at the connection check, so the note's own request is never sent.
    EXPECT_EQ(Received(Server), QStringList({"GET /api/projects/CheckConnection"}));
}

} // namespace Vontarel::Testing
