#include "App/FallbackSecretStore.h"
#include "App/FileSecretStore.h"
#include "App/KeychainSecretStore.h"
#include "SecretService.h"
#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace Vontarel::Testing
