/*
 * Sends the logs from the menu to the development server and reads back from the server's state
 * what arrived. One test lists the zip that was sent, the other has the server refuse it, and both
 * then look in the data folder for zips left behind.
 */
#include "ShellFixture.h"
#include "support/TestLog.h"

#include <QProcess>
#include <QTemporaryDir>

namespace Vontarel::Testing {
namespace {

using LogUpload = ShellTest;

QStringList ZipsIn(const QString& folder)
{
    return QDir(folder).entryList({"*.zip"}, QDir::Files);
}

TEST_F(LogUpload, SendsTheLogFolderAsAZipWithTheExplanationAndTidiesUp)
{
    Start();
    SignIn();
    // The user's own zip in the data folder is none of the app's business.
    WriteFile(device.DataFolder() + "/drawings.zip", "not a log");

    ChooseFromMenu(AppResources::MenuItemEmailLogs());
    app->Tap(AppResources::TitleUploadLogs());
    app->Ui().Type("The sync stopped");
    app->Tap(AppResources::ButtonUpload());
    app->Dismiss(AppResources::LabelEmailLogSuccess());

    const QJsonArray logs = server.State()["Logs"].toArray();
    ASSERT_EQ(logs.size(), 1);
    const QJsonObject sent = logs.first().toObject();
    EXPECT_EQ(sent["Explanation"].toString(), "The sync stopped");
    EXPECT_EQ(sent["Version"].toString(), "1.0.0");
    const QTemporaryDir folder;
    const QString zip = folder.filePath("sent.zip");
    // The content travels in the JSON as base64; it is decoded into a temporary file because unzip
    // reads the archive from a path.
    WriteFile(zip, QByteArray::fromBase64(sent["Content"].toString().toLatin1()));
    QProcess unzip;
    unzip.start("unzip", {"-l", zip});
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardError().toStdString();
    EXPECT_THAT(unzip.readAllStandardOutput().toStdString(), testing::HasSubstr("logs/nlog.log"));
    // The list must equal the user's one file, so a log zip left behind and a deleted drawings.zip
    // both fail here.
    EXPECT_EQ(ZipsIn(device.DataFolder()), QStringList{"drawings.zip"});
}

TEST_F(LogUpload, ARefusedUploadSaysTheLogWasNotSent)
{
    Start();
    SignIn();
    // Set after the sign-in, the fault answers the upload with a 500.
    server.AddFault({.Method = "POST", .Path = "api/files", .Status = 500});
    ChooseFromMenu(AppResources::MenuItemEmailLogs());
    app->Tap(AppResources::TitleUploadLogs());
    app->Ui().Type("Again");
    app->Tap(AppResources::ButtonUpload());
    app->Dismiss(AppResources::ErrorEmailingLog());
    EXPECT_TRUE(server.State()["Logs"].toArray().isEmpty());
    EXPECT_TRUE(ZipsIn(device.DataFolder()).isEmpty());
}

} // namespace
} // namespace Vontarel::Testing
