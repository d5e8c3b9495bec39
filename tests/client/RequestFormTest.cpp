// How requests are addressed and what their bodies hold, before anything is sent.

#include "Client/Address.h"
#include "Client/ClientConfiguration.h"
#include "Client/HttpBodies.h"
#include "Client/Token.h"
#include "Models/Json.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {

using namespace Client;

// Segment escapes a slash as %2F, for an id that must stay one segment, while Escape leaves
// slashes alone, for a name that is itself a path. Join trims the slashes where the two parts
// meet, however many there are, but keeps a base path such as /v2 and a slash that ends the path.
TEST(RequestForm, AnAddressHasExactlyOneSlashBetweenEndpointAndPathAndEncodesEachSegment)
{
    struct Case
    {
        const char* Endpoint;
        QString Path;
        const char* Expected;
    };
    const Case cases[] = {
        {"https://api.example.com", "api/tasks/UpdateTask/17", "https://api.example.com/api/tasks/UpdateTask/17"},
        {"https://api.example.com/", "/api/projects/CheckConnection",
         "https://api.example.com/api/projects/CheckConnection"},
        {"https://api.example.com//", "connect/token", "https://api.example.com/connect/token"},
        {"https://api.example.com/v2/", "api/tables/UpdateCells/",
         "https://api.example.com/v2/api/tables/UpdateCells/"},
        {"https://api.example.com", "api/users/UpdateLastActivity/" + Address::Segment("a/b c?%"),
         "https://api.example.com/api/users/UpdateLastActivity/a%2Fb%20c%3F%25"},
        {"https://api.example.com", Address::Escape("issue12/100% ñ.jpg"),
         "https://api.example.com/issue12/100%25%20%C3%B1.jpg"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Address::Join(QUrl(test.Endpoint), test.Path).toEncoded(), test.Expected)
            << test.Endpoint << " + " << test.Path.toStdString();
}

// The variables are unset before the first getter is called, so the configuration has to read them
// while it is constructed. Unsetting them also keeps them from later tests in the same process.
// The blanks around the API endpoint must be trimmed.
TEST(RequestForm, TheEnvironmentOverridesTheBuildsEndpointsAndSecret)
{
    qputenv("VONTAREL_API_ENDPOINT", "  https://api.example.com/  ");
    qputenv("VONTAREL_IDENTITY_ENDPOINT", "https://identity.example.com");
    qputenv("VONTAREL_CLIENT_SECRET", "from-the-environment");
    const BuildClientConfiguration config;
    qunsetenv("VONTAREL_API_ENDPOINT");
    qunsetenv("VONTAREL_IDENTITY_ENDPOINT");
    qunsetenv("VONTAREL_CLIENT_SECRET");

    EXPECT_EQ(Address::Join(config.ApiEndpoint(), "api/projects").toEncoded(), "https://api.example.com/api/projects");
    EXPECT_EQ(Address::Join(config.IdentityEndpoint(), "connect/token").toEncoded(),
              "https://identity.example.com/connect/token");
    EXPECT_EQ(config.ClientSecret(), "from-the-environment");
    EXPECT_TRUE(ClientConfiguration().ApiEndpoint().isEmpty());
}

// "%2e%2E" is ".." once decoded, so Join has to look at the decoded segment. Escaping is no help
// against dots: Segment("..") and the ".." within an escaped path come through unchanged, which
// leaves the refusal to Join.
TEST(RequestForm, NoSegmentMayClimbOutOfItsRoute)
{
    for (const QString& id : {".", "..", "%2e%2E"})
        EXPECT_THROW(Address::Join(QUrl("https://api.example.com"), "api/users/UpdateLastActivity/" + id),
                     ArgumentError)
            << id.toStdString();
    EXPECT_THROW(Address::Join(QUrl("https://blob.example.com/c"), Address::Escape("issue1/../other/x.jpg")),
                 ArgumentError);
    EXPECT_THROW(Address::Join(QUrl("https://api.example.com"), "api/users/x/" + Address::Segment("..")),
                 ArgumentError);
}

// The blob's path goes in before the container's query, and %2B and %3D in the signature must stay
// encoded, as a bare "+" could be read as a space. Loggable drops the whole query, not just sig.
TEST(RequestForm, ABlobAddressKeepsTheSignatureAndHidesItFromTheLog)
{
    const QUrl container("https://blob.example.com/account/company7?sv=2021-08-06&sp=rcw&sig=abc%2Bdef%3D");
    const QUrl blob = Address::Blob(container, Address::Escape("issue12/photo 1.jpg"));
    EXPECT_EQ(blob.toEncoded(),
              "https://blob.example.com/account/company7/issue12/photo%201.jpg?sv=2021-08-06&sp=rcw&sig=abc%2Bdef%3D");
    EXPECT_EQ(Address::Loggable(blob), "https://blob.example.com/account/company7/issue12/photo%201.jpg");
}

// A space becomes "+", so a real "+" has to become %2B. An empty value still sends its name and
// "=".
TEST(RequestForm, TheSignInFormEscapesWhatWouldEndOrChangeAValue)
{
    EXPECT_EQ(HttpBodies::Form({{"username", "site lead"}, {"password", "a&b=c+d%e"}, {"client_secret", ""}}),
              "username=site+lead&password=a%26b%3Dc%2Bd%25e&client_secret=");
}

// The unknown refresh_token is ignored on reading and so missing when the token is written again.
TEST(RequestForm, ATokenTravelsUnderItsOAuthNames)
{
    const auto token = Json::Read<Token>(
        R"({"access_token":"abc","expires_in":3600,"token_type":"Bearer","scope":"vontarelAPI","refresh_token":"x"})");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->AccessToken, "abc");
    EXPECT_EQ(token->Expiration, 3600);
    EXPECT_EQ(token->TokenType, "Bearer");
    EXPECT_EQ(token->Scope, "vontarelAPI");
    EXPECT_EQ(Json::Write(*token),
              R"({"access_token":"abc","expires_in":3600,"token_type":"Bearer","scope":"vontarelAPI"})");
    // A missing access_token is no parse error; it leaves the string null, which a caller can tell
    // from an empty one.
    EXPECT_TRUE(Json::Read<Token>(R"({"token_type":"Bearer"})")->AccessToken.isNull());
}

} // namespace Vontarel::Testing
