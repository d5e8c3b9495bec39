/*
 * Checks the file that a dying process leaves about its own death. One test calls the name
 * formatter directly; the others run a separate probe program that dies by an exception or a
 * signal, since the test process could not outlive such a death, and then read the files in the
 * folder given to the probe. Names go down to the minute, so the tests allow for the clock moving
 * on while the probe runs.
 */
#include "Platform/Desktop/LastChance.h"

#include "support/Printers.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace Vontarel;
using namespace Vontarel::Desktop;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The UTC offset is added so that the seconds, read as if they were UTC, spell the local clock:
// 13:05:59 at UTC+2 is 11:05:59 UTC, and 7200 seconds bring it back. A name such as
// 03-14-2026-01-05 fills all 16 characters, leaving no room for a terminator, so the returned size
// sets the length.
QString NameTime(const QDateTime& local)
{
    std::array<char, 16> text{};
    const int size = LastChance::Detail::FormatNameTime(local.toSecsSinceEpoch() + local.offsetFromUtc(), text);
    return QString::fromLatin1(text.data(), size);
}

/// Runs the probe to its death, and gives the last-chance files it left, by name.
QMap<QString, QString> Crash(const QString& how, const QString& logFolder)
{
    QProcess probe;
    probe.start(VONTAREL_PROBE_PATH, {how, logFolder});
    EXPECT_TRUE(probe.waitForFinished(60'000));
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit) << probe.readAllStandardError().toStdString();
    QMap<QString, QString> files;
    for (const QString& name : QDir(logFolder).entryList({"LastChance-*.log"}, QDir::Files))
        files[name] = QString::fromUtf8(Testing::ReadFile(QDir(logFolder).filePath(name)));
    return files;
}

TEST(LastChanceTest, NamesTheFileByTheLocalMinuteOnTheTwelveHourClock)
{
    // Morning and afternoon share a name, as 13:05 and 1:05 both give 01-05, while 0:30 gives
    // 12-30. The 1969 case comes to -60 seconds in whatever zone the test runs, so the formatter
    // must round negative times down to the right day.
    const struct
    {
        QDateTime Time;
        QString Name;
    } cases[] = {
        {QDateTime({2026, 3, 14}, {13, 5, 59}), "03-14-2026-01-05"},
        {QDateTime({2026, 3, 14}, {1, 5}), "03-14-2026-01-05"},
        {QDateTime({2026, 12, 31}, {0, 30}), "12-31-2026-12-30"},
        {QDateTime({2024, 2, 29}, {12, 0}), "02-29-2024-12-00"},
        {QDateTime({1969, 12, 31}, {23, 59}), "12-31-1969-11-59"},
    };
    for (const auto& [time, name] : cases)
        EXPECT_EQ(NameTime(time), name) << time.toString(Qt::ISODate).toStdString();
}

TEST(LastChanceTest, AnUncaughtExceptionOrAFatalSignalLeavesAnEntryInAFolderMadeForIt)
{
    const struct
    {
        QString How;
        QString Error;
    } cases[] = {
        // The name the exception quotes keeps to its line, escaped, so that it cannot pass for a line of the entry.
        {"throw",
         R"(std::runtime_error: The probe failed on purpose on plan\r\nTime: 3/3/2026 2:05:00 PM\x1b[0m\\ Ωμέγα.pdf.)"
         "\r\n   at "},
        {"signal", "Fatal signal 11 (SIGSEGV)\r\n"},
    };
    for (const auto& [how, error] : cases) {
        const QTemporaryDir data;
        // Neither app nor logs exists yet, so the probe's side has to make both levels before it
        // can write.
        const QString logFolder = data.filePath("app/logs");
        const QDateTime before = QDateTime::currentDateTime();

        const QMap<QString, QString> files = Crash(how, logFolder);

        const QDateTime after = QDateTime::currentDateTime();
        ASSERT_EQ(files.size(), 1) << how.toStdString();
        // The minute may turn during the run: started at 1:05:59 and ended at 1:06:01, the file
        // may rightly end in 01-05 or 01-06.
        EXPECT_THAT(QStringList({"LastChance-" + NameTime(before) + ".log", "LastChance-" + NameTime(after) + ".log"}),
                    testing::Contains(files.firstKey()));
        const QString& text = files.first();
        EXPECT_THAT(text.toStdString(), StartsWith("Time: "));
        EXPECT_THAT(text.toStdString(), HasSubstr(("\r\nError: Unhandled Exception\r\n" + error).toStdString()));
    }
}

TEST(LastChanceTest, DeathsOfOneMinuteAreAppendedToOneFile)
{
    const QTemporaryDir data;
    // Whichever minute the deaths fall in, they meet an earlier entry of that minute.
    const QDateTime now = QDateTime::currentDateTime();
    // Covers this minute and the next two: from 1:05 these are 01-05, 01-06 and 01-07.
    for (int minute = 0; minute < 3; ++minute)
        Testing::WriteFile(data.filePath("LastChance-" + NameTime(now.addSecs(60 * minute)) + ".log"),
                           "Earlier entry\r\n");

    Crash("throw", data.path());
    const QMap<QString, QString> files = Crash("signal", data.path());

    // The two deaths may fall in different minutes, so entries are counted over all files
    // together; the check of each file's start then shows that nothing was overwritten.
    const QString all = QStringList(files.values()).join("");
    EXPECT_EQ(all.count("Earlier entry"), 3);
    EXPECT_EQ(all.count("Error: Unhandled Exception"), 2);
    for (const QString& text : files)
        EXPECT_THAT(text.toStdString(), StartsWith("Earlier entry\r\n"));
}

} // namespace
