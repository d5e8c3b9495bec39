#include "App/KeychainSecretStore.h"
#include "Client/UsersClient.h"
#include "SecretService.h"
#include "SignInFixture.h"

#include <QFileInfo>
#include <QUuid>

namespace Vontarel::Testing {
namespace {

using App::PreferenceKeys::AuthTokenExpiry;

const QString Sam = "sam.okafor@northbridge.example";

/// A keychain in memory that counts how often it is read.
class CountingKeychain : public App::ISecretStore
{
public:
    explicit CountingKeychain(int& reads)
        : _reads(reads)
    {
    }

    Async<std::optional<QByteArray>> ReadAsync(QString key) override
    {
        ++_reads;
        co_return Kept().contains(key) ? std::optional(Kept().value(key)) : std::nullopt;
    }
    Async<> WriteAsync(QString key, QByteArray secret) override
    {
        Kept().insert(key, secret);
        co_return;
    }
    Async<> RemoveAsync(QString key) override
    {
        Kept().remove(key);
        co_return;
    }

private:
    /// Outlives each restart, as the system's keychain does.
    static QHash<QString, QByteArray>& Kept()
    {
        static QHash<QString, QByteArray> kept;
        return kept;
    }

    int& _reads;
};

class SignInStateTest : public SignInTest
{
protected:
    void SetExpiry(qint64 fromNowInTicks)
    {
        preferences->SetNumber(AuthTokenExpiry, Models::DateTime::UtcNow().Ticks() + fromNowInTicks);
    }
};

TEST_F(SignInStateTest, RestartsOfflineFromTheKeptSignInWhichStaysOutOfThePreferencesAndTheLog)
{
    SignIn(Sam);
    const QString accessToken = facade->GetToken()->AccessToken;
    ASSERT_FALSE(accessToken.isEmpty());

    server.SetOffline(true);
    Restart();
    ASSERT_TRUE(state->RestoreSignIn());
    EXPECT_EQ(facade->GetToken()->AccessToken, accessToken);
    EXPECT_EQ(facade->CurrentUser()->Email, Sam);
    EXPECT_FALSE(state->GetUserAccountCompanies().isEmpty());
    EXPECT_FALSE(PreferencesText().contains(accessToken));
    EXPECT_FALSE(log.Contains(accessToken));

    // The restored token is the one the typed clients send.
    server.SetOffline(false);
    const auto user = Await(facade->Users().GetUserInfoAsync());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Email, Sam);
}

TEST_F(SignInStateTest, AStartWithoutAKeptSignInAsksNoKeychain)
{
    int reads = 0;
    Restart(std::make_unique<CountingKeychain>(reads));
    EXPECT_EQ(reads, 0);
    EXPECT_FALSE(state->RestoreSignIn());

    PretendSignedIn("u1", "User");
    Restart(std::make_unique<CountingKeychain>(reads));
    EXPECT_EQ(reads, 1);
    ASSERT_TRUE(state->RestoreSignIn());
    EXPECT_EQ(facade->GetToken()->AccessToken, "pretend-u1");

    // Logged out, the secret is gone; an expiry that outlived it, as a crash between the two may leave, still
    // has the keychain asked, and restores nobody.
    Await(state->ClearAuthInfo());
    Restart(std::make_unique<CountingKeychain>(reads));
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(state->RestoreSignIn());
    SetExpiry(Models::DateTime::TicksPerSecond);
    Restart(std::make_unique<CountingKeychain>(reads));
    EXPECT_EQ(reads, 2);
    EXPECT_FALSE(state->RestoreSignIn());
}

TEST_F(SignInStateTest, ExpiryKeepsTheUserAndLogOutForgetsTheSignInEverywhere)
{
    PretendSignedIn("u1", "Guest");
    state->StoreUserCompanyUserIds({"u1", "u2"});
    preferences->SetShowErrorDialog(false);
    facade->SetToken(state->GetAuthToken());

    SetExpiry(Models::DateTime::TicksPerSecond);
    EXPECT_TRUE(state->GetAuthToken());
    SetExpiry(-1);
    EXPECT_FALSE(state->GetAuthToken());
    preferences->Remove(AuthTokenExpiry);
    EXPECT_FALSE(state->GetAuthToken());
    // The project stays usable offline, and its rules still know the user.
    ASSERT_TRUE(state->GetUserInfo());
    EXPECT_TRUE(state->CurrentUserIsGuestRole());
    EXPECT_TRUE(facade->GetToken());

    SetExpiry(Models::DateTime::TicksPerSecond);
    Await(state->ClearAuthInfo());
    EXPECT_FALSE(state->GetAuthToken());
    EXPECT_FALSE(state->GetUserInfo());
    EXPECT_TRUE(state->GetUserAccountCompanies().isEmpty());
    EXPECT_FALSE(facade->GetToken());
    EXPECT_FALSE(facade->CurrentUser());
    EXPECT_FALSE(QFileInfo::exists(TokenFile()));
    EXPECT_EQ(preferences->Number(AuthTokenExpiry), std::nullopt);
    EXPECT_EQ(state->GetUserCompanyUserIds(), QStringList({"u1", "u2"}));
    EXPECT_FALSE(preferences->ShowErrorDialog());
    Restart();
    EXPECT_FALSE(state->RestoreSignIn());
}

TEST_F(SignInStateTest, ATokenWithoutAReadableUserOrAReadableTokenIsSignedOut)
{
    PretendSignedIn("u1", "User");
    preferences->Remove(App::PreferenceKeys::UserInfo);
    EXPECT_FALSE(state->GetAuthToken());

    preferences->SetText(App::PreferenceKeys::UserInfo, R"({"Id": "u1", "Role": )");
    EXPECT_FALSE(state->GetUserInfo());
    EXPECT_FALSE(state->GetAuthToken());
    EXPECT_TRUE(log.Contains("The stored UserInfoKey cannot be read."));

    PretendSignedIn("u1", "User");
    WriteFile(TokenFile(), R"({"access_token": "cut off)");
    Restart();
    EXPECT_FALSE(state->GetAuthToken());
    EXPECT_FALSE(state->RestoreSignIn());
}

TEST_F(SignInStateTest, RoleTestsFallBackOnTheFacadesUserThenOnTheMostRestrictedRole)
{
    struct Case
    {
        const char* Role;
        bool Guest, PrivilegedGuest, User, AccountAdmin;
    };
    const Case cases[] = {
        {"Guest", true, false, false, false},
        {"guest", false, false, false, false},
        {"Privileged Guest", false, true, false, false},
        {"User", false, false, true, false},
        {"Account Admin", false, false, false, true},
    };
    const auto expect = [&](const Case& expected, const std::string& where) {
        EXPECT_EQ(state->CurrentUserIsGuestRole(), expected.Guest) << where;
        EXPECT_EQ(state->CurrentUserIsPrivilegedGuestRole(), expected.PrivilegedGuest) << where;
        EXPECT_EQ(state->CurrentUserIsUserRole(), expected.User) << where;
        EXPECT_EQ(state->CurrentUserIsAccountAdminRole(), expected.AccountAdmin) << where;
    };
    for (const Case& role : cases) {
        PretendSignedIn("u1", role.Role);
        expect(role, std::string("stored ") + role.Role);
        // What a login page shown over a running page leaves: the facade's user alone.
        auto user = state->GetUserInfo();
        preferences->Remove(App::PreferenceKeys::UserInfo);
        facade->SetCurrentUser(user);
        expect(role, std::string("facade ") + role.Role);
        facade->SetCurrentUser(nullptr);
        expect(cases[0], "nobody");
    }
}

TEST_F(SignInStateTest, TheCompanysUserIdsLendNoRightsToTheNextUser)
{
    state->StoreUserCompanyUserIds({"u1", "u2"});
    PretendSignedIn("u2", "Guest");
    EXPECT_EQ(state->GetUserCompanyUserIds(), QStringList({"u1", "u2"}));
    PretendSignedIn("u9", "Guest");
    EXPECT_TRUE(state->GetUserCompanyUserIds().isEmpty());
}

TEST_F(SignInStateTest, RefusesNothingToStore)
{
    try {
        Await(state->StoreAuthTokenAsync(nullptr));
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Parameter(), "token");
        EXPECT_EQ(error.Message(), "Cannot store a null token.");
    }
    try {
        state->StoreUserInfo(nullptr);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.Parameter(), "user");
        EXPECT_EQ(error.Message(), "Cannot store a null user.");
    }
}

TEST_F(SignInStateTest, KeepsTheTokenInTheKeychainWhereTheLatestChangeWins)
{
    const SecretService service;
    const QString name = "vontarel-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    Restart(std::make_unique<App::KeychainSecretStore>(name));

    PretendSignedIn("u1", "User");
    EXPECT_FALSE(QFileInfo::exists(TokenFile()));
    Restart(std::make_unique<App::KeychainSecretStore>(name));
    ASSERT_TRUE(state->GetAuthToken());
    EXPECT_EQ(state->GetAuthToken()->AccessToken, "pretend-u1");

    // A log-out that follows a sign-in at once is not undone by the slower write.
    auto token = std::make_shared<Client::Token>(*state->GetAuthToken());
    token->AccessToken = "pretend-again";
    auto stored = state->StoreAuthTokenAsync(token);
    auto cleared = state->ClearAuthInfo();
    Await(std::move(stored));
    Await(std::move(cleared));
    Restart(std::make_unique<App::KeychainSecretStore>(name));
    EXPECT_EQ(Await(App::KeychainSecretStore(name).ReadAsync("AuthToken")), std::nullopt);
}

} // namespace
} // namespace Vontarel::Testing
