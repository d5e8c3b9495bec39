/*
 * Checks how the log folder is packed into a zip named by the current second, given back as bytes
 * and kept as a file beside the folder, and how such zips are deleted again. Each test lays out
 * files in a temporary data folder, runs the archive on it, then compares the returned bytes or
 * the files left on disk. The zip is unpacked with QuaZip, so the checks see real entries and not
 * just a file's presence.
 */
#include "Platform/Desktop/LogArchive.h"

#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Vontarel;
using namespace Vontarel::Desktop;
using Testing::Await;
using testing::ElementsAre;
using testing::Pair;
using Testing::ReadFile;
using Testing::WriteFile;

namespace {

/// Every entry of a zip with its content.
std::map<QString, QByteArray> Unzip(QByteArray bytes)
{
    // The buffer reads from the by-value parameter without copying it, so bytes must outlive both
    // the buffer and the zip.
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    EXPECT_TRUE(zip.open(QuaZip::mdUnzip));
    std::map<QString, QByteArray> entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        EXPECT_TRUE(entry.open(QIODevice::ReadOnly));
        // The map sorts by name, so the expected lists below do not depend on the order in which
        // the entries were packed.
        entries[entry.getActualFileName()] = entry.readAll();
    }
    return entries;
}

QStringList Zips(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList({"*.zip"}, QDir::Files, QDir::Name);
}

class LogArchiveTest : public testing::Test
{
protected:
    QTemporaryDir _data;
    Testing::TestLog _log;
    LogArchive _archive{_data.path()};
};

TEST_F(LogArchiveTest, PacksTheWholeLogFolderUnderItsNameBesideIt)
{
    WriteFile(_data.filePath("logs/nlog.log"), "today\n");
    WriteFile(_data.filePath("logs/nlog-2026-12-28-09-00.log"), "yesterday\n");
    WriteFile(_data.filePath("logs/old/notes.txt"), "kept too\n");
    // A folder without files has no entry to carry its path, so it is expected as one of its own,
    // with a closing slash and no content.
    QDir(_data.path()).mkpath("logs/empty");
    WriteFile(_data.filePath("VontarelMirelV4.db3"), "not a log");

    const std::optional<QByteArray> zip = Await(_archive.PackAsync());

    ASSERT_TRUE(zip);
    EXPECT_THAT(Unzip(*zip), ElementsAre(Pair("logs/empty/", ""), Pair("logs/nlog-2026-12-28-09-00.log", "yesterday\n"),
                                         Pair("logs/nlog.log", "today\n"), Pair("logs/old/notes.txt", "kept too\n")));
    const QStringList zips = Zips(_data);
    // Has to stop the test on failure, because front() on an empty list is not allowed.
    ASSERT_EQ(zips.size(), 1);
    EXPECT_TRUE(QRegularExpression(R"(^\d{8}-\d{6}\.zip$)").match(zips.front()).hasMatch())
        << zips.front().toStdString();
    EXPECT_EQ(ReadFile(_data.filePath(zips.front())), *zip);
}

TEST_F(LogArchiveTest, GivesNothingWithoutALogDirectlyInTheFolder)
{
    // Each case lacks one part of what is needed: the folder logs, the ending .log, or a place
    // directly in logs.
    const struct
    {
        const char* Case;
        const char* File;
    } cases[] = {
        {"no log folder", "other/nlog.log"},
        {"no log file", "logs/nlog.txt"},
        {"a log in a sub-folder only", "logs/old/nlog.log"},
    };
    for (const auto& [what, file] : cases) {
        const QTemporaryDir data;
        WriteFile(data.filePath(file), "line\n");
        EXPECT_EQ(Await(LogArchive(data.path()).PackAsync()), std::nullopt) << what;
        EXPECT_TRUE(Zips(data).isEmpty()) << what;
    }
}

TEST_F(LogArchiveTest, AZipOfTheSameSecondIsLeftAloneAndNothingIsGiven)
{
    WriteFile(_data.filePath("logs/nlog.log"), "line\n");
    const QDateTime now = QDateTime::currentDateTime();
    // Takes the names of this second and the next two, so that packing meets an existing file even
    // if the clock moves on: at 10:15:00 they end in 101500, 101501 and 101502.
    for (int second = 0; second < 3; ++second)
        WriteFile(_data.filePath(now.addSecs(second).toString("yyyyMMdd-HHmmss") + ".zip"), "another run's");

    EXPECT_EQ(Await(_archive.PackAsync()), std::nullopt);

    EXPECT_TRUE(_log.Contains("Error creating zip file of logs."));
    for (const QString& zip : Zips(_data))
        EXPECT_EQ(ReadFile(_data.filePath(zip)), "another run's");
}

TEST_F(LogArchiveTest, DeletesItsOwnZipsOnly)
{
    WriteFile(_data.filePath("logs/nlog.log"), "line\n");
    WriteFile(_data.filePath("20261201-101500.zip"), "an earlier run's");
    WriteFile(_data.filePath("Site report-1.zip"), "an attachment");
    WriteFile(_data.filePath("logs/20261201-101500.zip"), "inside the log folder");
    // Packing first puts a zip of this run beside the earlier one, so the deletion has to remove
    // both.
    ASSERT_TRUE(Await(_archive.PackAsync()));

    Await(_archive.DeleteArchivesAsync());

    // The attachment stays because its name is not a date and time; the zip inside logs has such a
    // name but stays because of where it lies.
    EXPECT_THAT(Zips(_data), ElementsAre("Site report-1.zip"));
    EXPECT_TRUE(QFileInfo::exists(_data.filePath("logs/20261201-101500.zip")));
}

} // namespace
