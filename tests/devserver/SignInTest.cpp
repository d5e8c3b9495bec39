/*
 * Runs sign-in and token handling against a development server over plain HTTP. Each test gets a
 * server and a client of its own. The client sends whatever token it holds, so the outcome of a
 * request depends on the sign-in, expiry or restart that came before it.
 */
#include "WebClient.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {

class SignIn : public testing::Test
{
protected:
    // Declared before `web`, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    DevServer server;
    WebClient web{server};
};

TEST_F(SignIn, GrantsAnExpiringBearerToken)
{
    const Answer answer = web.GrantToken();
    ASSERT_EQ(answer.Status, 200) << answer.Body.toStdString();
    EXPECT_EQ(answer.Object()["token_type"], "Bearer");
    EXPECT_EQ(answer.Object()["expires_in"], 3600);
    EXPECT_EQ(answer.Object()["scope"], "vontarelAPI");
    // GrantToken only returns the answer, so the token has to be stored by hand before the next
    // request can carry it.
    web.Token = answer.Object()["access_token"].toString();
    EXPECT_EQ(web.Get("api/users/GetCurrentUser").Object()["Role"], "Account Admin");
}

TEST_F(SignIn, RefusesAsAnOAuthServerWould)
{
    const struct
    {
        QString Field, Value;
        int Status;
        QString Error;
    } cases[] = {
        {"password", "commission-2026", 400, "invalid_grant"},
        {"username", "nobody@northbridge.example", 400, "invalid_grant"},
        {"client_secret", "0123456789012345678", 401, "invalid_client"},
        {"client_id", "someone.else", 401, "invalid_client"},
        {"grant_type", "client_credentials", 400, "unsupported_grant_type"},
        {"scope", "otherAPI", 400, "invalid_scope"},
    };
    for (const auto& refused : cases) {
        // One field is replaced in an otherwise right form, so the refusal can only stem from that
        // field.
        const Answer answer = web.GrantToken({{refused.Field, refused.Value}});
        EXPECT_EQ(answer.Status, refused.Status) << refused.Field.toStdString();
        EXPECT_EQ(answer.Object()["error"], refused.Error) << refused.Field.toStdString();
    }
    EXPECT_TRUE(server.State()["Tokens"].toArray().isEmpty());
}

TEST_F(SignIn, RefusesMissingUnknownAndExpiredTokens)
{
    EXPECT_EQ(web.Get("api/projects/CheckConnection").Status, 401);
    web.Token = "not-a-token";
    EXPECT_EQ(web.Get("api/projects/CheckConnection").Status, 401);
    web.SignIn();
    EXPECT_EQ(web.Get("api/projects/CheckConnection").Status, 200);
    // `web.Token` still holds the token that was accepted a moment ago; only the server's view of
    // it changes.
    server.ExpireTokens();
    EXPECT_EQ(web.Get("api/projects/CheckConnection").Status, 401);
    web.SignIn();
    EXPECT_EQ(web.Get("api/projects/CheckConnection").Status, 200);
}

TEST_F(SignIn, AccountsSeeOnlyTheirOwnProjects)
{
    web.SignIn("dana.reyes@castlegate.example");
    const QJsonArray own = web.Get("api/projects/SummaryList").Json().toArray();
    ASSERT_EQ(own.size(), 1);
    // Picks a project the account does not see: if its own is 1 it asks for 2, otherwise for 1.
    const int other = own[0].toObject()["Id"].toInt() == 1 ? 2 : 1;
    EXPECT_EQ(web.Get(QString("api/projects/%1").arg(other)).Status, 404);
    EXPECT_EQ(web.Get("api/companies/1/UserIds").Status, 404);

    web.SignIn("kim.tanaka@ardentcontrols.example");
    EXPECT_EQ(web.Get("api/projects/SummaryList").Json().toArray().size(), 3);
    const QJsonArray companies = web.Get("api/companies/2/AccountCompanies").Json().toArray();
    EXPECT_EQ(companies.size(), 3);
    EXPECT_EQ(web.Get("api/companies/2/UserIds").Json().toArray().size(), 2);
}

TEST_F(SignIn, RestartKeepsTheStateAndTheTokens)
{
    web.SignIn();
    const QJsonObject project = web.Get("api/projects/2").Object();
    const QJsonObject task = project["Worklist"].toArray().first().toObject();
    QJsonObject edited = task;
    edited["TaskStatus"] = 2;
    ASSERT_EQ(web.Put(QString("api/tasks/UpdateTask/%1").arg(task["Id"].toInt()), edited).Status, 200);

    // There is no new sign-in after this, so the read below also shows that the old token still
    // counts. Had it been refused, Find would return an empty object and the status would not
    // match.
    server.Restart();
    const QJsonObject after = web.Find(web.Get("api/projects/2").Object(), "Worklist", task["Id"].toInt());
    EXPECT_EQ(after["TaskStatus"], 2);
}

} // namespace Vontarel::Testing
