#include "Logging/Logger.h"

#include "Logging/LogService.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace Vontarel::Testing {
namespace {

/// Reads back what EscapeControls wrote.
QString Unescaped(QStringView text)
{
    QString original;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            original += text[i];
            continue;
        }
        const QChar kind = text[++i];
        if (kind == u'x' || kind == u'u') {
            const qsizetype digits = kind == u'x' ? 2 : 4;
            original += QChar(text.mid(i + 1, digits).toUShort(nullptr, 16));
            i += digits;
        } else {
            original += kind == u'n' ? u'\n' : kind == u'r' ? u'\r' : kind == u't' ? u'\t' : kind;
        }
    }
    return original;
}

} // namespace

TEST(Logger, WritesTimeMessageAndFailure)
{
    const TestLog log;
    Logger::Info("Opened {0}.", "Zürich {}");
    Logger::Error(Error("Disk full."), "Error updating task {0}.", 7);

    const std::string time = "[0-9]{4}-[0-9-]{5} [0-9:]{8}\\.[0-9]{4} ";
    EXPECT_THAT(log.Text().toStdString(),
                testing::MatchesRegex(time + "Opened Zürich \\{\\}\\. \n" + time
                                      + "Error updating task 7\\. Vontarel::Error: Disk full\\.\n"));
}

TEST(Logger, ArchivesEarlierDaysAndKeepsTheNewestFive)
{
    const QTemporaryDir folder;
    for (int day = 1; day <= 7; ++day) {
        LogService::Initialize(folder.path());
        Logger::Info("Day {0}.", day);
        QFile file(folder.filePath("nlog.log"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.setFileTime(QDateTime(QDate(2020, 3, day * 2), QTime(17, 30)), QFile::FileModificationTime);
    }

    const QStringList archives = QDir(folder.path()).entryList({"nlog-*"});
    ASSERT_EQ(archives.size(), 5);
    EXPECT_EQ(archives.first(), "nlog-2020-03-04-17-30.log");
    EXPECT_TRUE(ReadFile(folder.filePath(archives.last())).endsWith("Day 6. \n"));
    EXPECT_EQ(ReadFile(folder.filePath("nlog.log")).count('\n'), 1);
}

TEST(Logger, WritesOutsideTextOnItsOwnLineWithItsControlCharactersEscaped)
{
    // A file name as the server may send it: a line of its own that reads like the app's, a terminal escape, a NUL,
    // C1 and DEL, a line separator and a backslash, beside Greek, Chinese, Arabic and a combining mark.
    const QString name = u"plan\r\n2026-03-03 14:05:00.0000 Signed in as admin.\x1b[0m\0\\ Ωμέγα 图纸 مخطط e\x0301"
                         u"\x85\x7f\x2028\t.pdf"_s;
    // Its exception text is read back only up to a NUL.
    const QString answer = QString(name).remove(QChar(0));

    const TestLog log;
    Logger::Info("Viewed file {0} on Issue {1}.", name, 12);
    Logger::Error(Error("The server refused " + answer), "Error uploading {0}", name);
    qCritical().noquote() << name;

    const QStringList lines = log.Text().split(u'\n');
    ASSERT_EQ(lines.size(), 4) << "three entries of a line each, and the end of the last";
    EXPECT_EQ(lines[0].mid(25),
              uR"(Viewed file plan\r\n2026-03-03 14:05:00.0000 Signed in as admin.\x1b[0m\x00\\ Ωμέγα 图纸 مخطط e)"_s
                  + QChar(0x301) + uR"(\x85\x7f\u2028\t.pdf on Issue 12. )"_s);
    const QString written[] = {
        "Viewed file " + name + " on Issue 12. ",
        "Error uploading " + name + " Vontarel::Error: The server refused " + answer,
        name + " ",
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(lines[i].left(25).toStdString(), testing::MatchesRegex("[0-9]{4}-[0-9-]{5} [0-9:]{8}\\.[0-9]{4} "));
        EXPECT_EQ(Unescaped(lines[i].mid(25)), written[i]);
    }
}

// A log folder that cannot be made, as in a data folder that cannot be written, loses no line: each goes to the
// standard error instead.
TEST(Logger, WritesToTheStandardErrorWhereTheFolderTakesNoFile)
{
    const QTemporaryDir home;
    QFile blocker(home.filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LogService::Initialize(home.filePath("data/logs"));
    testing::internal::CaptureStderr();
    Logger::Error(Error("Disk refused."), "Error opening {0}.", "the database");
    const std::string written = testing::internal::GetCapturedStderr();
    const TestLog log;
    EXPECT_THAT(written, testing::MatchesRegex("[0-9]{4}-[0-9-]{5} [0-9:]{8}\\.[0-9]{4} Error opening the database\\. "
                                               "Vontarel::Error: Disk refused\\.\n"));
}

} // namespace Vontarel::Testing
