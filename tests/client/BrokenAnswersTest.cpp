// What the client makes of answers that are cut, malformed, of the wrong kind or nested without end, of refusals
// by status, and of a connection that closes before any answer: each ends as the operation promises, never in a
// crash.

#include "ClientFixture.h"
#include "ScriptedServer.h"
#include "support/Printers.h"

#include <QJsonDocument>

namespace Vontarel::Testing {

using namespace Client;

namespace {

// One faulty answer as the raw bytes put on the wire, with a name that appears in the trace when
// an expectation fails.
struct BrokenAnswer
{
    const char* Name;
    QByteArray Bytes;
};

QList<BrokenAnswer> BrokenAnswers()
{
    // 100,000 nested arrays, deep enough to exhaust the stack of a parser that recurses without a
    // limit.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    // Each answer fails at another layer: a body shorter than its declared 4000 bytes, invalid
    // JSON, valid JSON with the wrong types, nesting, and bytes that are not HTTP. The middle
    // three come with status 200, so the status alone gives nothing away.
    return {
        {"truncated",
         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 4000\r\n\r\n{\"Id\": 5, \"Proj"},
        {"malformed", ScriptedServer::Answer(200, "{\"Id\": 5,,}")},
        {"wrongly typed", ScriptedServer::Answer(200, R"({"Id": [5], "ProjectName": 7})")},
        {"deeply nested", ScriptedServer::Answer(200, R"({"Id": 5, "Systems": )" + deep + "}")},
        {"not an HTTP answer", "garbage\r\n\r\n"},
    };
}

/// Answers the connection check with Ok and every other request with `answer`.
ScriptedServer::Script CheckOkThen(QByteArray answer)
{
    // The answer is captured by value, because the script outlives this call. The check has to
    // succeed, or the client would take the server for unreachable and the faulty answer would not
    // be asked for.
    return [answer](const ScriptedServer::Request& request) {
        if (request.Path.endsWith("/CheckConnection") || request.Path.contains("/UpdateLastActivity/"))
            return ScriptedServer::Answer(200, "");
        return answer;
    };
}

/// What Qt warns while it lives.
class QtWarnings
{
public:
    // Qt takes a plain function as its handler, so the collected text and the previous handler are
    // static. One object may live at a time: a second would clear the list and remember Collect
    // itself as the previous handler.
    QtWarnings()
    {
        _collected.clear();
        _previous = qInstallMessageHandler(&QtWarnings::Collect);
    }
    ~QtWarnings() { qInstallMessageHandler(_previous); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    static QString Text() { return _collected.join('\n'); }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Warnings and worse are kept, not passed on to the previous handler; debug and info
        // messages are dropped.
        if (type != QtDebugMsg && type != QtInfoMsg)
            _collected.append(message);
    }

    static inline QtMessageHandler _previous = nullptr;
    static inline QStringList _collected;
};

} // namespace

TEST(BrokenAnswers, EachReadAndCreateEndsAsPromised)
{
    for (const BrokenAnswer& answer : BrokenAnswers()) {
        SCOPED_TRACE(answer.Name);
        // Log, server and client are new for each answer, so a message from an earlier round
        // cannot satisfy a later check.
        const TestLog log;
        ScriptedServer server(CheckOkThen(answer.Bytes));
        SignedInClient client(server.Url());
        client.Store.LocalProjects = {std::make_shared<Models::ProjectSummary>()};

        EXPECT_EQ(Await(client.Facade.Projects().GetProjectAsync(5)), nullptr);
        EXPECT_TRUE(log.Contains("Error getting project ."));

        // A failed list falls back to the local store. The lists hold shared pointers, so equality
        // means the very same objects and not similar ones.
        EXPECT_EQ(Await(client.Facade.Projects().GetProjectListAsync()), client.Store.LocalProjects);
        EXPECT_TRUE(log.Contains("Error getting project summary list."));

        const auto task = std::make_shared<Models::Task>();
        const auto stored = Await(client.Facade.Tasks().AddToProjectAsync(task, 12, false));
        ASSERT_TRUE(stored);
        EXPECT_TRUE(client.Store.IsQueued(RecordKind::Task, stored->Id));
        // Several of the answers begin with an id of 5, so this fails if an id is taken over
        // before the whole answer has proved readable.
        EXPECT_EQ(task->Id, 0) << "the caller's record keeps no id from a broken answer";

        // These two reads have no local substitute to return, so the failure reaches the caller as
        // an exception.
        EXPECT_THROW(Await(client.Facade.Users().GetUserInfoAsync()), Error);
        EXPECT_THROW(Await(client.Facade.Companies().GetUserIdsForCompanyAsync(3)), Error);
    }
}

TEST(BrokenAnswers, TheConnectionCheckTellsRefusalFromAbsence)
{
    struct Case
    {
        int Status;
        ConnectionStatus Expected;
    };
    // Any 2xx here counts as reachable, and 400, 401 and 403 as a refusal. A redirect, a missing
    // page and a server error count as down, so a 302 is not followed to some other page that
    // answers 200.
    const Case cases[] = {{200, ConnectionStatus::Ok},
                          {204, ConnectionStatus::Ok},
                          {400, ConnectionStatus::NotAauthorized},
                          {401, ConnectionStatus::NotAauthorized},
                          {403, ConnectionStatus::NotAauthorized},
                          {302, ConnectionStatus::Down},
                          {404, ConnectionStatus::Down},
                          {500, ConnectionStatus::Down}};
    for (const Case& test : cases) {
        ScriptedServer server([&](const auto&) { return ScriptedServer::Answer(test.Status, ""); });
        SignedInClient client(server.Url());
        EXPECT_EQ(Await(client.Facade.Tasks().CheckConnectionAsync()), test.Expected) << test.Status;
        // The first request is indexed next. The count also shows that a refused or failed check
        // is not repeated.
        ASSERT_EQ(server.Requests().size(), 1);
        EXPECT_EQ(server.Requests()[0].Path, "/api/projects/CheckConnection");
        EXPECT_TRUE(server.Requests()[0].Headers.contains("Authorization: Bearer token-1"));
    }

    ScriptedServer server([](const auto&) { return ScriptedServer::Answer(200, ""); });
    SignedInClient client(server.Url());
    // Without a token the check reports Down and sends nothing at all.
    client.Facade.SetToken(nullptr);
    EXPECT_EQ(Await(client.Facade.Tasks().CheckConnectionAsync()), ConnectionStatus::Down);
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST(BrokenAnswers, ACheckThatGetsNoAnswerGivesUpAfterFiveSeconds)
{
    const QtWarnings warnings;
    // A null array, unlike the empty but non-null one in the next test. The two stand for
    // different faults, a server that stays silent and a connection that closes, so they are not
    // interchangeable.
    ScriptedServer server([](const auto&) { return QByteArray(); });
    SignedInClient client(server.Url());
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Await(client.Facade.Projects().CheckConnectionAsync()), ConnectionStatus::Down);
    // The lower bound allows for a timer that fires slightly early, the upper one for a slow
    // machine.
    EXPECT_GE(clock.elapsed(), 4900);
    EXPECT_LT(clock.elapsed(), 9000);
    EXPECT_EQ(warnings.Text(), "") << "the abandoned reply is not read";
}

TEST(BrokenAnswers, APostWhoseConnectionDropsReachesTheServerOnce)
{
    const TestLog log;
    const QtWarnings warnings;
    ScriptedServer server(CheckOkThen(QByteArray("")));
    SignedInClient client(server.Url());
    const auto note = std::make_shared<Models::Note>();
    note->ProjectId = 12;
    const auto stored = Await(client.Facade.Notes().AddToProjectAsync(note, false));

    // Counts POSTs alone, because the connection check reaches the server as well. A POST sent
    // twice could create the note twice.
    const auto posts
        = std::ranges::count_if(server.Requests(), [](const auto& request) { return request.Method == "POST"; });
    EXPECT_EQ(posts, 1);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(client.Store.IsQueued(RecordKind::Note, stored->Id));
    EXPECT_TRUE(log.Contains("Error adding a new note."));
    EXPECT_EQ(warnings.Text(), "") << "the refused rewind is no fault of the program's";
}

TEST(BrokenAnswers, ARefusedTokenStoresTheChangeFirstAndCarriesTheQueuedRecord)
{
    // Everything is refused, the connection check included, so the client learns of it before
    // sending the issue itself.
    ScriptedServer server([](const auto&) { return ScriptedServer::Answer(401, ""); });
    SignedInClient client(server.Url());
    const auto issue = std::make_shared<Models::Issue>();
    // A try block instead of EXPECT_THROW, because the exception's contents are examined: it
    // carries the record already stored, so the caller can go on with it.
    try {
        Await(client.Facade.Issues().AddToSystemAsync(issue, 4, false));
        FAIL() << "A refused token went unreported.";
    } catch (const ApiNotAuthorizedException& error) {
        EXPECT_FALSE(error.StoredNothing());
        const auto stored = error.StoredRecord<Models::Issue>();
        ASSERT_TRUE(stored);
        EXPECT_TRUE(client.Store.IsQueued(RecordKind::Issue, stored->Id));
        EXPECT_EQ(stored->SystemId, 4);
    }
    EXPECT_EQ(server.Requests().size(), 1) << "nothing but the check";

    const auto task = std::make_shared<Models::Task>();
    task->Id = 17;
    // With false the change is stored and the refusal thrown; with true, as the synchronisation
    // pass calls it, the same refusal comes back as a plain false.
    EXPECT_THROW(Await(client.Facade.Tasks().UpdateAsync(task, false)), ApiNotAuthorizedException);
    EXPECT_TRUE(client.Store.IsChanged(RecordKind::Task, 17));
    EXPECT_FALSE(Await(client.Facade.Tasks().UpdateAsync(task, true))) << "the pass is told, not thrown at";
}

TEST(BrokenAnswers, ARefusalOfTheRequestItselfOnlyQueuesTheChange)
{
    const TestLog log;
    // The check passes and the update alone gets the 401. Unlike in the test before, nothing is
    // thrown: the change is queued, the failure logged and true returned.
    ScriptedServer server(CheckOkThen(ScriptedServer::Answer(401, "")));
    SignedInClient client(server.Url());
    const auto note = std::make_shared<Models::Note>();
    note->Id = 8;
    EXPECT_TRUE(Await(client.Facade.Notes().UpdateAsync(note, false)));
    EXPECT_TRUE(client.Store.IsChanged(RecordKind::Note, 8));
    EXPECT_TRUE(log.Contains("Error updating a note."));
    // Called as the pass does, the same refusal returns false, which tells the pass that the
    // change has not been sent.
    EXPECT_FALSE(Await(client.Facade.Notes().UpdateAsync(note, true)));
}

} // namespace Vontarel::Testing
