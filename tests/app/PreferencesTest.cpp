/*
 * Checks that preferences reach the disk and come back. One test ends the first object's life and
 * reads through a second; the other keeps two objects open on one file and expects each write to
 * show at once.
 */
#include "App/Preferences.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace Vontarel::Testing {
namespace {

using App::Preferences;

TEST(Preferences, LiveUnderTheConfigFolderAndOutlastTheRun)
{
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    {
        Preferences preferences;
        // On a fresh folder the dialog is on by default, so the false read further down can only
        // come from the file.
        EXPECT_TRUE(preferences.ShowErrorDialog());
        preferences.SetShowErrorDialog(false);
        preferences.SetText("UserInfoKey", R"({"Id":"u1"})");
    }
    EXPECT_TRUE(QFile::exists(config.filePath("vontarel-mirel/preferences.ini")));
    const Preferences restarted;
    EXPECT_FALSE(restarted.ShowErrorDialog());
    EXPECT_EQ(restarted.Text("UserInfoKey"), R"({"Id":"u1"})");
}

TEST(Preferences, EveryReadSeesTheLatestWrite)
{
    const QTemporaryDir config;
    const QString path = config.filePath("preferences.ini");
    Preferences writer(path);
    // Opened before the first write, so it must not answer from what it saw at the start.
    const Preferences reader(path);

    // Far beyond 32 bits, so a narrower store would lose digits.
    writer.SetNumber("AuthTokenExpiryKey", 638'000'000'000'000'000);
    EXPECT_EQ(reader.Number("AuthTokenExpiryKey"), 638'000'000'000'000'000);
    writer.SetText("UserCompaniesKey", "[]");
    writer.Remove("AuthTokenExpiryKey");
    // A removed number reads as absent, not as 0.
    EXPECT_EQ(reader.Number("AuthTokenExpiryKey"), std::nullopt);
    EXPECT_EQ(reader.Text("UserCompaniesKey"), "[]");
    EXPECT_TRUE(reader.Text("UserInfoKey").isNull());
}

} // namespace
} // namespace Vontarel::Testing
