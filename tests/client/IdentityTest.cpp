// Signing in against a real OAuth2 identity server.

#include "ClientFixture.h"
#include "support/HeldPort.h"
#include "support/IdentityServer.h"
#include "support/Printers.h"

#include <QJsonArray>

namespace Vontarel::Testing {

using namespace Client;

// The API address refuses every connection, so a sign-in passes here only if it needs nothing but
// the identity server. Server and Nowhere are declared before Client, whose initializer takes both
// addresses.
class Identity : public testing::Test
{
protected:
    IdentityServer Server;
    // Where every request fails at once, as with no network.
    const HeldPort Nowhere{HeldPort::Refusing};
    SignedInClient Client{Nowhere.Url(), Server.Url()};

    void SetUp() override { Client.Config.SetClientSecret(Server.ClientSecret()); }
};

TEST_F(Identity, ASignInSendsTheSixPairsInOrderAndKeepsTheToken)
{
    Await(Client.Facade.Login({Server.Username(), Server.Password()}));

    // The fixture already holds a token without an expiration or scope, so the values below show
    // that Login replaced it.
    const std::shared_ptr<Token> token = Client.Facade.GetToken();
    ASSERT_TRUE(token);
    EXPECT_FALSE(token->AccessToken.isEmpty());
    EXPECT_EQ(token->Expiration, 3600);
    EXPECT_EQ(token->Scope, "vontarelAPI");

    const QList<QJsonObject> requests = Server.Requests();
    ASSERT_EQ(requests.size(), 1);
    // Arrays compare element by element, so this fixes the order of the pairs as well as their
    // names. The values below line up with the names by index.
    EXPECT_EQ(requests[0]["names"].toArray(),
              QJsonArray({"client_id", "username", "password", "grant_type", "scope", "client_secret"}));
    EXPECT_EQ(requests[0]["values"].toArray(), QJsonArray({"yqtkhi.zohpjp", Server.Username(), Server.Password(),
                                                           "password", "vontarelAPI", Server.ClientSecret()}));
}

// Covers two failures, a password the server refuses with 400 and an address where no server
// answers. Both surface as HttpError.
TEST_F(Identity, ARefusedSignInKeepsTheHeldTokenAndLogsNoSecret)
{
    const TestLog log;
    const auto held = std::make_shared<Token>(Token{.AccessToken = "held"});
    Client.Facade.SetToken(held);
    const QString wrongPassword = Server.Password() + "x";
    try {
        Await(Client.Facade.Login({Server.Username(), wrongPassword}));
        FAIL() << "The wrong password was taken.";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.Status(), 400);
        // As the login page logs it.
        Logger::Error(error, "Login failed.");
    }
    // Compares pointers, so the very same token object must still be held, not an equal one.
    EXPECT_EQ(Client.Facade.GetToken(), held);

    Client.Config.SetIdentityEndpoint(Nowhere.Url());
    EXPECT_THROW(Await(Client.Facade.Login({Server.Username(), Server.Password()})), HttpError);

    // Shows first that the log did catch the failure; without that, finding no secret in it would
    // prove nothing.
    ASSERT_TRUE(log.Contains("Login failed."));
    EXPECT_FALSE(log.Contains(wrongPassword));
    EXPECT_FALSE(log.Contains(Server.ClientSecret()));
}

} // namespace Vontarel::Testing
