#include "App/KeychainSecretStore.h"
#include "Client/UsersClient.h"
#include "PromptingSecretService.h"
#include "SecretService.h"
#include "SignInFixture.h"

#include <QFileInfo>
#include <QUuid>

namespace Vontarel::Testing {
namespace {

using namespace std::chrono_literals;
using App::PreferenceKeys::AuthTokenExpiry;

const QString Sam = "sam.okafor@northbridge.example";
const QString Jo = "jo.lindqvist@northbridge.example";

QString TestService()
{
    return "vontarel-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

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
    const QString name = TestService();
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

TEST_F(SignInStateTest, RestoresOnlyTheTokenThatTheLastSignInKept)
{
    const struct
    {
        const char* Case;
        bool OtherToken;
        bool WithoutDigest;
        bool Restored;
    } cases[] = {
        {"as kept", false, false, true},
        {"another sign-in's token", true, false, false},
        // As a version that kept no digest left it.
        {"kept by an older version", false, true, true},
    };
    for (const auto& [what, otherToken, withoutDigest, restored] : cases) {
        PretendSignedIn("u1", "User");
        if (otherToken)
            WriteFile(TokenFile(), R"({"access_token":"pretend-u2","expires_in":3600})");
        if (withoutDigest)
            preferences->Remove(App::PreferenceKeys::AuthTokenDigest);
        Restart();
        EXPECT_EQ(state->RestoreSignIn(), restored) << what;
        if (restored)
            EXPECT_EQ(facade->GetToken()->AccessToken, otherToken ? "pretend-u2" : "pretend-u1") << what;
        Await(state->ClearAuthInfo());
    }
}

void WaitUntilQuiet(const PromptingSecretService& service)
{
    for (int calls = -1; calls != service.Calls();) {
        calls = service.Calls();
        static_cast<void>(WaitUntil([] { return false; }, 200ms));
    }
}

/// An earlier user's token waits in the keychain, which the next start finds locked. Nobody answers its unlock
/// before the start stops waiting, so the next user signs in on the login page and the token goes to the file; the
/// prompt is cancelled before that sign-in, or stays up until the app quits and goes with it. At the start after,
/// the keyring has been unlocked.
class TokenOfAnEarlierUser : public SignInTest, public testing::WithParamInterface<bool>
{};

TEST_P(TokenOfAnEarlierUser, NeverComesBackUnderTheNextUsersName)
{
    const bool cancelledBeforeSignIn = GetParam();
    PromptingSecretService service(true);
    const QString name = TestService();
    // Patience runs short only where the test means the keychain to go unanswered.
    const auto keychain = [&](std::chrono::milliseconds patience = App::KeychainSecretStore::DefaultPatience) {
        return std::make_unique<App::KeychainSecretStore>(name, patience);
    };
    Restart(keychain());
    SignIn(Sam);
    ASSERT_EQ(service.Items().size(), 1);

    service.Lock();
    Restart(keychain(500ms));
    EXPECT_FALSE(state->RestoreSignIn());
    ASSERT_TRUE(WaitUntil([&] { return service.Prompts() == 1; }));
    // The login page comes on screen.
    Await(state->ClearAuthInfo());
    if (cancelledBeforeSignIn)
        service.Answer(false);
    SignIn(Jo);
    const QString token = facade->GetToken()->AccessToken;
    EXPECT_TRUE(QFileInfo::exists(TokenFile()));
    // Else the prompt goes with the app as it quits.
    if (!cancelledBeforeSignIn)
        service.Answer(false);
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("after the app had stopped waiting"); }));
    // Whatever the app set going has reached the keychain before the keyring is unlocked, as with an app that quit.
    WaitUntilQuiet(service);
    service.Unlock();
    Restart(keychain());
    ASSERT_TRUE(state->RestoreSignIn());
    EXPECT_EQ(facade->CurrentUser()->Email, Jo);
    EXPECT_EQ(facade->GetToken()->AccessToken, token);
    // Whose token the server gets.
    const auto user = Await(facade->Users().GetUserInfoAsync());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Email, Jo);
    // The earlier copy is gone for good, and a log-out leaves no token anywhere.
    EXPECT_TRUE(service.Items().isEmpty());
    Await(state->ClearAuthInfo());
    EXPECT_FALSE(QFileInfo::exists(TokenFile()));
    EXPECT_TRUE(service.Items().isEmpty());
    EXPECT_EQ(service.Prompts(), 1);
}

INSTANTIATE_TEST_SUITE_P(SignInState, TokenOfAnEarlierUser, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "CancelledBeforeTheSignIn" : "UnansweredUntilTheAppQuits";
                         });

} // namespace
} // namespace Vontarel::Testing
