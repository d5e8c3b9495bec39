#include "Logging/Logger.h"

#include "Logging/LogService.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <QDateTime>

namespace Vontarel::Testing {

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

} // namespace Vontarel::Testing
