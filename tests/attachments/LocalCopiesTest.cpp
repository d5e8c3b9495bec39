// The app's copies of attached files, in a real folder.

#include "Attachments/LocalCopies.h"

#include "support/Await.h"
#include "support/Printers.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace Vontarel::Testing {
namespace {

using namespace Attachments;

class LocalCopiesTest : public testing::Test
{
protected:
    QTemporaryDir home;
    // Lies one level below the temporary folder, so a name that climbs out of it would leave a
    // file in home, where the tests can look for it.
    QString folder = home.filePath("data");

    LocalCopiesTest() { QDir().mkpath(folder); }

    void Put(const QString& name, const QByteArray& content = "old") const
    {
        WriteFile(QDir(folder).filePath(name), content);
    }
    // Hidden and system entries count as well, so that a leftover temporary file or a broken link
    // shows up in the comparisons.
    QStringList Listed() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); }
};

TEST_F(LocalCopiesTest, TakesTheNameOrTheFirstFreeNumberedOneByTheFolderAlone)
{
    struct Case
    {
        QStringList present;
        QString name;
        QString free;
    };
    // The number goes before the last suffix, and the first gap is taken: with photo.jpg and
    // photo-2.jpg present the answer is photo-1.jpg. Names that differ in case are different
    // files, so Photo.JPG is free beside photo.jpg.
    const QList<Case> cases{
        {{}, "photo.jpg", "photo.jpg"},
        {{"photo.jpg"}, "photo.jpg", "photo-1.jpg"},
        {{"photo.jpg", "photo-1.jpg"}, "photo.jpg", "photo-2.jpg"},
        {{"photo.jpg", "photo-2.jpg"}, "photo.jpg", "photo-1.jpg"},
        {{"photo-1.jpg"}, "photo.jpg", "photo.jpg"},
        {{"photo.jpg"}, "Photo.JPG", "Photo.JPG"},
        {{"scan", "scan-1"}, "scan", "scan-2"},
        {{"a.b.jpg"}, "a.b.jpg", "a.b-1.jpg"},
        {{"plan.pdf"}, "plan.png", "plan.png"},
    };
    for (const Case& test : cases) {
        // Starts each case with an empty folder; files of the case before would take up names.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString& name : test.present)
            Put(name);
        EXPECT_EQ(FreeName(folder, test.name), test.free) << test.name.toStdString();
    }

    // A link to nothing holds its name as well: a copy must not be written through it.
    QFile::link(home.filePath("nowhere"), QDir(folder).filePath("link.jpg"));
    EXPECT_EQ(FreeName(folder, "link.jpg"), "link-1.jpg");
}

TEST_F(LocalCopiesTest, KeepsOnlyTheFileNameOfWhatAPickerOrACameraCallsAFile)
{
    // Both kinds of slash separate folders, whatever the platform. An empty result means that no
    // usable name is left, as for "..", while "..jpg" is an ordinary name and stays.
    const QList<std::pair<QString, QString>> cases{
        {"photo.jpg", "photo.jpg"},
        {"/storage/DCIM/IMG_0042.JPG", "IMG_0042.JPG"},
        {"C:\\Users\\site\\Pictures\\plan.png", "plan.png"},
        {"../../etc/passwd", "passwd"},
        {"..\\..\\boot.ini", "boot.ini"},
        {"photos/..", ""},
        {"..", ""},
        {".", ""},
        {"", ""},
        {"folder/", ""},
        {"..jpg", "..jpg"},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(PlainName(name), plain) << name.toStdString();
}

TEST_F(LocalCopiesTest, WritesUnderAFreeNameInsideTheFolderAndNeverOverAnotherFile)
{
    Put("photo.jpg", "earlier note's photo");
    // The path is cut down to photo.jpg first, and that name is taken, so the copy becomes
    // photo-1.jpg.
    const LocalCopy copy = Await(WriteCopyAsync(folder, "../photo.jpg", "new photo"));
    EXPECT_EQ(copy.Name, "photo-1.jpg");
    EXPECT_EQ(copy.Path, QDir(folder).filePath("photo-1.jpg"));
    EXPECT_EQ(ReadFile(copy.Path), "new photo");
    EXPECT_EQ(ReadFile(QDir(folder).filePath("photo.jpg")), "earlier note's photo");
    EXPECT_FALSE(QFile::exists(home.filePath("photo.jpg")));

    // Names that come down to nothing are refused before anything is written, as the listing below
    // confirms.
    for (const QString& empty : {"", "..", "pictures/", "."})
        EXPECT_THROW(Await(WriteCopyAsync(folder, empty, "x")), ArgumentError) << empty.toStdString();
    EXPECT_EQ(Listed(), QStringList({"photo-1.jpg", "photo.jpg"}));
}

TEST_F(LocalCopiesTest, CopiesWrittenAtOnceClaimNamesOfTheirOwn)
{
    // All twelve are created before the first is awaited, and they ask for the same name. Looking
    // for a free name and claiming it must therefore be one step, or two copies could settle on
    // the same file.
    std::vector<Async<LocalCopy>> writes;
    for (int i = 0; i < 12; ++i)
        writes.push_back(WriteCopyAsync(folder, "IMG_1.jpg", QByteArray::number(i).repeated(20'000)));
    QSet<QString> names;
    for (int i = 0; i < int(writes.size()); ++i) {
        const LocalCopy copy = Await(std::move(writes[i]));
        names.insert(copy.Name);
        // The content repeats the copy's own number, so a file that another copy had written over
        // would be noticed.
        EXPECT_EQ(ReadFile(copy.Path), QByteArray::number(i).repeated(20'000)) << copy.Name.toStdString();
    }
    EXPECT_EQ(names.size(), 12);
    EXPECT_EQ(Listed().size(), 12) << Listed().join(' ').toStdString();
}

TEST_F(LocalCopiesTest, ACopyThatFailsLeavesNothing)
{
    EXPECT_THROW(Await(CopyFileAsync(folder, "gone.jpg", home.filePath("gone.jpg"))), Error);
    WriteFile(home.filePath("not a folder"), "a file in the way");
    EXPECT_THROW(Await(WriteCopyAsync(home.filePath("not a folder"), "a.jpg", "x")), Error);

    // A disk that fills up halfway through the copy.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error, much as on a full disk.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Lowers just the soft limit, which a process may raise again by itself. The copy of 100,000
    // bytes then breaks off after 4,096.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The outcome is kept and checked after the limit is lifted, because the limit holds for the
    // whole process, including anything the test run itself writes to a file.
    bool failed = false;
    try {
        Await(WriteCopyAsync(folder, "large.jpg", QByteArray(100'000, 'x')));
    } catch (const Error&) {
        failed = true;
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(failed);
    // The part that had been written must be gone too, not left under the name of a whole picture.
    EXPECT_EQ(Listed(), QStringList());
}

TEST_F(LocalCopiesTest, CopiesAFileAsItIsAndRemovesCopiesThatMayBeGoneAlready)
{
    // 16 bytes repeated 300,000 times make 4,800,000, enough for a copy that stops early to show.
    const QByteArray content = QByteArray("\xFF\xD8 camera bytes ").repeated(300'000);
    WriteFile(home.filePath("camera/IMG_7.jpg"), content);
    const LocalCopy copy = Await(CopyFileAsync(folder, "IMG_7.jpg", home.filePath("camera/IMG_7.jpg")));
    EXPECT_EQ(copy.Name, "IMG_7.jpg");
    EXPECT_EQ(ReadFile(copy.Path), content);
    EXPECT_EQ(ReadFile(home.filePath("camera/IMG_7.jpg")), content);

    RemoveCopy(copy.Path);
    EXPECT_FALSE(QFile::exists(copy.Path));
    // Removing a copy twice is no error, so callers need not check first whether the file is still
    // there.
    EXPECT_NO_THROW(RemoveCopy(copy.Path));
    // What cannot be deleted is a failure: here a folder in the way.
    QDir(folder).mkdir("stuck.jpg");
    QDir(folder).mkdir("stuck.jpg/inside");
    EXPECT_THROW(RemoveCopy(QDir(folder).filePath("stuck.jpg")), Error);
}

} // namespace
} // namespace Vontarel::Testing
