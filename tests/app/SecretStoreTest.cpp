#include "App/FallbackSecretStore.h"
#include "App/FileSecretStore.h"
#include "App/KeychainSecretStore.h"
#include "PromptingSecretService.h"
#include "SecretService.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

namespace Vontarel::Testing {
namespace {

using App::FallbackSecretStore;
using App::FileSecretStore;
using App::KeychainSecretStore;

constexpr auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions PermissionsOf(const QString& path)
{
    // The user's own bits and those of others; Qt's "user" bits depend on who runs the test.
    return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

TEST(FileSecretStore, KeepsEachSecretPrivateAndForgetsIt)
{
    const QTemporaryDir home;
    const QString folder = home.filePath("config/secrets");
    FileSecretStore store(folder);
    EXPECT_EQ(Await(store.ReadAsync("AuthToken")), std::nullopt);

    Await(store.WriteAsync("AuthToken", R"({"access_token":"first"})"));
    Await(store.WriteAsync("AuthToken", R"({"access_token":"second"})"));
    EXPECT_EQ(Await(store.ReadAsync("AuthToken")), QByteArray(R"({"access_token":"second"})"));
    EXPECT_EQ(PermissionsOf(store.PathOf("AuthToken")), OwnerOnly);
    EXPECT_EQ(PermissionsOf(folder), OwnerOnly | QFileDevice::ExeOwner);

    Await(store.RemoveAsync("AuthToken"));
    Await(store.RemoveAsync("AuthToken"));
    EXPECT_EQ(Await(store.ReadAsync("AuthToken")), std::nullopt);
}

TEST(FileSecretStore, FailsWhereItCannotWrite)
{
    const QTemporaryDir home;
    WriteFile(home.filePath("taken"), "a file where the folder should be");
    FileSecretStore store(home.filePath("taken/secrets"));
    EXPECT_THROW(Await(store.WriteAsync("AuthToken", "x")), App::SecretStoreError);
}

TEST(FallbackSecretStore, UsesThePrivateFileWithoutAKeychainAndSaysSo)
{
    ForgetSessionBus();
    const TestLog log;
    const QTemporaryDir home;
    auto* file = new FileSecretStore(home.path());
    FallbackSecretStore store(std::make_unique<KeychainSecretStore>(), std::unique_ptr<FileSecretStore>(file));

    Await(store.WriteAsync("AuthToken", "secret"));
    EXPECT_EQ(ReadFile(file->PathOf("AuthToken")), "secret");
    EXPECT_EQ(Await(store.ReadAsync("AuthToken")), QByteArray("secret"));
    EXPECT_TRUE(log.Contains("kept in a file that only this user can read"));
    EXPECT_FALSE(log.Contains("secret\n"));

    Await(store.RemoveAsync("AuthToken"));
    EXPECT_FALSE(QFileInfo::exists(file->PathOf("AuthToken")));
}

TEST(FallbackSecretStore, KeepsTheSecretInARealKeychainAndNotOnDisk)
{
    const SecretService service;
    const QTemporaryDir home;
    auto* file = new FileSecretStore(home.path());
    // A copy left by a run without a keychain must not stay readable once the keychain has taken the secret.
    Await(file->WriteAsync("AuthToken", "stale"));
    const QString name = "vontarel-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    FallbackSecretStore store(std::make_unique<KeychainSecretStore>(name), std::unique_ptr<FileSecretStore>(file));

    Await(store.WriteAsync("AuthToken", "fresh"));
    EXPECT_FALSE(QFileInfo::exists(file->PathOf("AuthToken")));
    KeychainSecretStore keychain(name);
    EXPECT_EQ(Await(keychain.ReadAsync("AuthToken")), QByteArray("fresh"));
    EXPECT_EQ(Await(store.ReadAsync("AuthToken")), QByteArray("fresh"));

    Await(store.RemoveAsync("AuthToken"));
    EXPECT_EQ(Await(keychain.ReadAsync("AuthToken")), std::nullopt);
    EXPECT_EQ(Await(store.ReadAsync("AuthToken")), std::nullopt);
}

/// The first sign-in on a desktop with no keyring yet: the keychain asks for a new keyring's password, and the user
/// answers only after the store has stopped waiting and the token has gone to the file.
struct LateAnswer
{
    const char* name;
    bool proceed;
    enum { NoLogOut, LogOutBefore, LogOutAfter } logOut;
};

void PrintTo(const LateAnswer& answer, std::ostream* out)
{
    *out << answer.name;
}

class LateKeychainAnswer : public testing::TestWithParam<LateAnswer>
{};

QString TestService()
{
    return "vontarel-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST_P(LateKeychainAnswer, LeavesTheTokenInOnePlaceAndALogOutInNone)
{
    const LateAnswer& answer = GetParam();
    const TestLog log;
    PromptingSecretService service;
    const QTemporaryDir home;
    auto* file = new FileSecretStore(home.path());
    const QString name = TestService();
    constexpr std::chrono::milliseconds patience(500);
    FallbackSecretStore store(std::make_unique<KeychainSecretStore>(name, patience),
                              std::unique_ptr<FileSecretStore>(file));

    Await(store.WriteAsync("AuthToken", "token"));
    EXPECT_TRUE(log.Contains("The keychain did not answer."));
    EXPECT_EQ(ReadFile(file->PathOf("AuthToken")), "token");
    ASSERT_TRUE(WaitUntil([&] { return service.Prompts() == 1; }));

    const auto logOut = [&] {
        QElapsedTimer took;
        took.start();
        Await(store.RemoveAsync("AuthToken"));
        // A keychain that went silent is not asked again, so nothing waits behind its prompt.
        EXPECT_LT(took.elapsed(), patience.count());
        EXPECT_FALSE(QFileInfo::exists(file->PathOf("AuthToken")));
    };
    if (answer.logOut == LateAnswer::LogOutBefore)
        logOut();

    service.Answer(answer.proceed);
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("after the app had stopped waiting"); }));
    // A Cancel is no answer.
    EXPECT_EQ(log.Contains("The keychain answered after the app had stopped waiting."), answer.proceed);
    // The next start asks the keychain first, and must find no copy there; this read also queues behind whatever
    // the late answer set going.
    EXPECT_EQ(Await(KeychainSecretStore(name).ReadAsync("AuthToken")), std::nullopt);
    EXPECT_EQ(service.Writes(), answer.proceed ? 1 : 0);
    EXPECT_TRUE(service.Items().isEmpty());
    EXPECT_EQ(Await(store.ReadAsync("AuthToken")),
              answer.logOut == LateAnswer::LogOutBefore ? std::nullopt : std::optional<QByteArray>("token"));

    if (answer.logOut == LateAnswer::LogOutAfter)
        logOut();
    if (answer.logOut != LateAnswer::NoLogOut) {
        EXPECT_EQ(Await(KeychainSecretStore(name).ReadAsync("AuthToken")), std::nullopt);
        EXPECT_EQ(Await(store.ReadAsync("AuthToken")), std::nullopt);
    }
    EXPECT_EQ(service.Prompts(), 1);
}

INSTANTIATE_TEST_SUITE_P(FallbackSecretStore, LateKeychainAnswer,
                         testing::Values(LateAnswer{"Continue", true, LateAnswer::NoLogOut},
                                         LateAnswer{"Cancel", false, LateAnswer::NoLogOut},
                                         LateAnswer{"ContinueAfterLogOut", true, LateAnswer::LogOutBefore},
                                         LateAnswer{"CancelAfterLogOut", false, LateAnswer::LogOutBefore},
                                         LateAnswer{"ContinueThenLogOut", true, LateAnswer::LogOutAfter}),
                         [](const testing::TestParamInfo<LateAnswer>& info) { return std::string(info.param.name); });

/// The start's read waits for an unlock that nobody answers in time, so the user signs in again and the token goes
/// to the file; then the unlock is answered, Continue or Cancel.
class LateUnlock : public testing::TestWithParam<bool>
{};

TEST_P(LateUnlock, LeavesTheFilesTokenAheadOfTheKeychainsOldCopy)
{
    const bool unlocked = GetParam();
    const TestLog log;
    PromptingSecretService service(true);
    const QTemporaryDir home;
    auto* file = new FileSecretStore(home.path());
    const QString name = TestService();
    Await(KeychainSecretStore(name).WriteAsync("AuthToken", "old"));
    service.Lock();
    FallbackSecretStore store(std::make_unique<KeychainSecretStore>(name, std::chrono::milliseconds(500)),
                              std::unique_ptr<FileSecretStore>(file));

    EXPECT_EQ(Await(store.ReadAsync("AuthToken")), std::nullopt);
    ASSERT_TRUE(WaitUntil([&] { return service.Prompts() == 1; }));
    Await(store.WriteAsync("AuthToken", "new"));
    EXPECT_EQ(ReadFile(file->PathOf("AuthToken")), "new");

    service.Answer(unlocked);
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("after the app had stopped waiting"); }));
    // A Cancel is no answer, and nothing more is asked of a keyring that stays locked.
    EXPECT_EQ(log.Contains("The keychain answered after the app had stopped waiting."), unlocked);
    if (unlocked)
        EXPECT_EQ(Await(KeychainSecretStore(name).ReadAsync("AuthToken")), std::nullopt);
    else
        EXPECT_EQ(service.Items().size(), 1);
    EXPECT_EQ(Await(store.ReadAsync("AuthToken")), QByteArray("new"));
    EXPECT_EQ(service.Prompts(), 1);
}

INSTANTIATE_TEST_SUITE_P(FallbackSecretStore, LateUnlock, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Continue" : "Cancel"; });

} // namespace
} // namespace Vontarel::Testing
