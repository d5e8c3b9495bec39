/*
 * Sets up a sign-in state on a temporary folder and a development server. The constructor points
 * the environment and the configuration there before Restart builds the objects that read them.
 * The sign-in helpers work on whatever Restart built last.
 */
#include "SignInFixture.h"

#include "App/FallbackSecretStore.h"
#include "App/FileSecretStore.h"
#include "App/Folders.h"
#include "Client/CompaniesClient.h"
#include "Client/UsersClient.h"
#include "SecretService.h"

namespace Vontarel::Testing {

void SignInAs(const QString& email, const DevServer& server, Client::IVontarelClient& facade,
              Client::ITokenProvider& tokens, App::SignInState& state)
{
    Await(facade.Login({email, server.Password()}));
    Await(state.StoreAuthTokenAsync(tokens.GetToken()));
    const auto user = Await(facade.Users().GetUserInfoAsync());
    // A failure here leaves only this helper; the calling test runs on, with no user or companies
    // stored.
    ASSERT_TRUE(user);
    state.StoreUserInfo(user);
    facade.SetCurrentUser(user);
    state.StoreUserAccountCompanies(Await(facade.Companies().GetAccountCompaniesAsync(user->CompanyModelId)));
}

SignInTest::SignInTest()
{
    ForgetSessionBus();
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    config.SetApiEndpoint(server.Url());
    config.SetIdentityEndpoint(server.Url());
    config.SetClientSecret(server.ClientSecret());
    Restart();
}

void SignInTest::Restart(std::unique_ptr<App::ISecretStore> keychain)
{
    // The old state was built on the objects replaced below, so it goes before them.
    state.reset();
    facade = std::make_unique<Client::VontarelClient>(config, store);
    preferences = std::make_unique<App::Preferences>();
    secrets = std::make_unique<App::FallbackSecretStore>(
        std::move(keychain), std::make_unique<App::FileSecretStore>(App::Folders::Config() + "/secrets"));
    state = std::make_unique<App::SignInState>(*preferences, *secrets, *facade, *facade);
    Await(state->LoadAsync());
}

void SignInTest::PretendSignedIn(const QString& userId, const QString& role)
{
    auto token = std::make_shared<Client::Token>();
    token->AccessToken = "pretend-" + userId;
    token->Expiration = 3600;
    // Only the state is told; a test that needs the token in the facade sets it there, or restarts
    // and restores.
    Await(state->StoreAuthTokenAsync(token));
    auto user = std::make_shared<Models::ApplicationUser>();
    user->Id = userId;
    user->Role = role;
    state->StoreUserInfo(user);
}

QString SignInTest::PreferencesText() const
{
    return QString::fromUtf8(ReadFile(App::Folders::Config() + "/preferences.ini"));
}

QString SignInTest::TokenFile()
{
    // Has to match the folder Restart gives the file store, with the secret's key as the file
    // name.
    return App::Folders::Config() + "/secrets/AuthToken";
}

} // namespace Vontarel::Testing
