/*
 * Tests the means by which other tests steer the development server: its record of requests,
 * injected faults, held requests and the offline switch. SetUp signs in and takes the first task
 * of project 2, and the tests PUT the changed copy to its path. StoredStatus reads the outcome
 * from the server's state and not from an answer, so a test can tell whether a request was carried
 * out even when its answer never arrived.
 */
#include "WebClient.h"
#include "support/Await.h"
#include "support/PlainHttp.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace Vontarel::Testing {

class Control : public testing::Test
{
protected:
    void SetUp() override
    {
        web.SignIn();
        task = web.Get("api/projects/2").Object()["Worklist"].toArray().first().toObject();
        edited = task;
        // Swaps 0 and 1, so the edit always differs from the stored task; it relies on the demo's
        // task having one of these two.
        edited["TaskStatus"] = 1 - task["TaskStatus"].toInt();
        path = QString("api/tasks/UpdateTask/%1").arg(task["Id"].toInt());
    }

    int StoredStatus() const
    {
        // Searches the worklists of all projects by id. The -1 after the loops means the task was
        // not found, a value no test here sends as a status.
        for (const auto& project : server.State()["Projects"].toArray())
            for (const auto& stored : project.toObject()["Worklist"].toArray())
                if (stored.toObject()["Id"] == task["Id"])
                    return stored.toObject()["TaskStatus"].toInt();
        return -1;
    }

    DevServer server;
    WebClient web{server};
    QJsonObject task, edited;
    QString path;
};

TEST_F(Control, RecordsTheRequestsItReceives)
{
    // Signing in and fetching the project in SetUp were requests too; without this the count below
    // would not be 1.
    server.ClearRequests();
    web.Put(path, edited);
    const QJsonArray requests = server.Requests();
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject request = requests[0].toObject();
    EXPECT_EQ(request["method"], "PUT");
    EXPECT_EQ(request["path"], "/" + path);
    EXPECT_EQ(request["headers"].toObject()["authorization"], "Bearer " + web.Token);
    EXPECT_TRUE(request["body"].toString().contains("\"TaskStatus\""));
}

TEST_F(Control, FaultsHitTheChosenRequests)
{
    const struct
    {
        Fault Kind;
        int Status; // 0: no answer at all
        bool Whole;
        // Tells Drop from LoseAnswer: the sender sees no answer in both, but LoseAnswer has
        // changed the stored task. Truncate shows the reverse need for Whole, as its status is 200
        // although the answer is cut short.
        bool CarriedOut;
    } cases[] = {
        {Fault::Status, 503, true, false},
        {Fault::Drop, 0, false, false},
        {Fault::LoseAnswer, 0, false, true},
        {Fault::Truncate, 200, false, true},
    };
    // Reads the edited task when called, so a status set between two calls goes out with the
    // second.
    const auto put = [&] {
        const QByteArray body = QJsonDocument(edited).toJson();
        return SendPlain(quint16(server.Url().port()), "PUT", "/" + path.toUtf8(),
                         {{"Authorization", "Bearer " + web.Token.toUtf8()}, {"Content-Type", "application/json"}},
                         body);
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(int(fault.Kind));
        // The last two numbers choose the requests: 2 and 1 let the first match pass, hit the
        // second and let the third pass.
        server.AddFault({"PUT", "api/tasks/UpdateTask/*", fault.Kind, 503, 2, 1});
        EXPECT_EQ(put().Status, 200); // the first passes
        // Read after the first request was stored. If that left 1, the next one sends 0: a dropped
        // request leaves 1 and a lost answer leaves 0, so the comparison shows whether it was
        // carried out.
        const int before = StoredStatus();
        edited["TaskStatus"] = 1 - before;
        const PlainAnswer hit = put();
        EXPECT_EQ(hit.Status, fault.Status);
        EXPECT_EQ(hit.Whole, fault.Whole);
        EXPECT_EQ(StoredStatus() != before, fault.CarriedOut);
        EXPECT_EQ(put().Status, 200); // the third passes again
        // Otherwise this fault would still be set beside the next case's.
        server.ClearFaults();
    }
}

TEST_F(Control, HangingRequestsWaitForRelease)
{
    // The empty method lets the fault catch this GET.
    server.AddFault({"", "api/projects/**", Fault::Hang});
    QNetworkAccessManager network;
    QNetworkRequest request(server.Url().resolved(QUrl("api/projects/CheckConnection")));
    request.setRawHeader("Authorization", "Bearer " + web.Token.toUtf8());
    // Sent directly, since web.Get returns a finished answer and could not come back while the
    // request is held.
    QNetworkReply* reply = network.get(request);
    ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == 1; }));
    EXPECT_FALSE(reply->isFinished());
    server.Release();
    ASSERT_TRUE(WaitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    delete reply;
}

TEST_F(Control, HeldRequestsAreListedAndReleasedOneByOneInAnyOrder)
{
    // With 1 and 2 the first two matching requests are both held.
    server.AddFault({"PUT", "api/tasks/UpdateTask/*", Fault::Hang, 500, 1, 2});
    QNetworkAccessManager network;
    const auto put = [&](int status) {
        edited["TaskStatus"] = status;
        QNetworkRequest request(server.Url().resolved(QUrl(path)));
        request.setRawHeader("Authorization", "Bearer " + web.Token.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        return std::unique_ptr<QNetworkReply>(network.put(request, QJsonDocument(edited).toJson()));
    };
    const auto first = put(1);
    // The second request may go out only once the first has arrived; otherwise either could be
    // held first and the order of the ids would be left to chance.
    ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == 1; }));
    const auto second = put(2);
    ASSERT_TRUE(WaitUntil([&] { return server.Hanging() == 2; }));
    const QList<HeldRequest> held = server.Held();
    ASSERT_EQ(held.size(), 2);
    EXPECT_LT(held[0].Id, held[1].Id);
    EXPECT_EQ(held[1].Method, "PUT");
    EXPECT_EQ(held[1].Path, "/" + path);

    // The newer goes first; the older, released later, is carried out last.
    server.Release(held[1].Id);
    ASSERT_TRUE(WaitUntil([&] { return second->isFinished(); }));
    EXPECT_FALSE(first->isFinished());
    // The newer request sent 2 and is carried out on its release, while the older one is still
    // waiting.
    EXPECT_EQ(StoredStatus(), 2);
    ASSERT_EQ(server.Held().size(), 1);
    EXPECT_THROW(server.Release(held[1].Id), std::exception); // no longer held
    server.Release(held[0].Id);
    ASSERT_TRUE(WaitUntil([&] { return first->isFinished(); }));
    EXPECT_EQ(first->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // The older request sent 1 and now overwrites the 2: the order of release decides what is
    // stored, not the order of arrival.
    EXPECT_EQ(StoredStatus(), 1);
    EXPECT_TRUE(server.Held().isEmpty());
}

TEST_F(Control, OfflineClosesEveryConnectionButTheControlRoutes)
{
    server.SetOffline(true);
    server.ClearRequests();
    // Status 0 stands for no answer at all. The calls on the server object itself go on working
    // while it is offline.
    EXPECT_EQ(SendPlain(quint16(server.Url().port()), "GET", "/api/projects/CheckConnection").Status, 0);
    EXPECT_EQ(SendPlain(quint16(server.Url().port()), "POST", "/connect/token").Status, 0);
    EXPECT_EQ(server.Requests().size(), 2); // received, though unanswered
    server.SetOffline(false);
    EXPECT_EQ(web.Get("api/projects/CheckConnection").Status, 200);
}

} // namespace Vontarel::Testing
