/*
 * Signs the facade in by handing it a ready-made token and user instead of calling Login, once
 * both endpoints are set in Config.
 */
#include "ClientFixture.h"

namespace Vontarel::Testing {

SignedInClient::SignedInClient(const QUrl& api, const QUrl& identity)
    : User(std::make_shared<Models::ApplicationUser>())
{
    Config.SetApiEndpoint(api);
    Config.SetIdentityEndpoint(identity);
    Facade.SetToken(std::make_shared<Client::Token>(Client::Token{.AccessToken = "token-1"}));
    User->Id = "user-7";
    User->Email = "site.lead@example.com";
    Facade.SetCurrentUser(User);
}

} // namespace Vontarel::Testing
