// Attaching photos and pictures to a record that does not exist yet, with the real app's services and a scripted
// camera and picker.

#include "Pictures.h"
#include "ProjectsFixture.h"
#include "Resx/AppResources.h"
#include "ViewModels/Files/AttachmentDrafts.h"
#include "support/Printers.h"

#include <QAbstractItemModelTester>
#include <QDir>

namespace Vontarel::Testing {
namespace {

using Resx::AppResources;
using ViewModels::AttachmentDrafts;
using ViewModels::FileRow;

class DraftsTest : public ProjectsTest
{
protected:
    QString folder = home.filePath("copies");
    // The parent, issue 12, is what the log lines in these tests name. The members are built in
    // this order because the drafts take the folder and the tester takes the drafts' model.
    AttachmentDrafts drafts{Screen(), folder, {Converters::ParentEntityType::Issue, 12}};
    // Watches the model through each test and aborts the run as soon as rows are inserted or
    // removed without the proper signals.
    QAbstractItemModelTester tester{drafts.Items(), QAbstractItemModelTester::FailureReportingMode::Fatal};

    DraftsTest() { QDir().mkpath(folder); }

    QStringList Names() const
    {
        QStringList names;
        for (const FileRow& row : drafts.Rows())
            names.append(row->Name());
        return names;
    }
    QStringList Listed() const { return QDir(folder).entryList(QDir::Files); }
    QString InFolder(const QString& name) const { return QDir(folder).filePath(name); }
    // Just queues a pick; the next SelectFileAsync takes it. With nothing queued, the picker acts
    // like a user who cancels.
    void Pick(const QString& name, const QByteArray& data = "picked")
    {
        devices.Picks.push_back(App::SelectedImage{data, name});
    }
};

TEST_F(DraftsTest, APhotoIsCopiedAsTheCameraWroteItUnderAFreeName)
{
    // The camera's file keeps its orientation tag: the viewer and the small copy turn it.
    const QByteArray photo = WithOrientation(DrawJpeg({640, 480}), 6);
    WriteFile(home.filePath("camera/IMG_0001.jpg"), photo);
    // The same camera file twice: the first copy takes its name, the second has to become
    // IMG_0001-1.jpg. The third call finds nothing queued.
    for (int i = 0; i < 2; ++i)
        devices.Photos.push_back(App::CapturedPhoto{home.filePath("camera/IMG_0001.jpg")});
    Await(drafts.TakePictureAsync());
    Await(drafts.TakePictureAsync());
    Await(drafts.TakePictureAsync()); // the user leaves the camera without a photo

    EXPECT_EQ(Names(), QStringList({"IMG_0001.jpg", "IMG_0001-1.jpg"}));
    EXPECT_EQ(drafts.Rows()[1]->Path(), InFolder("IMG_0001-1.jpg"));
    EXPECT_TRUE(drafts.Rows()[0]->IsNew());
    EXPECT_TRUE(drafts.Rows()[0]->IsImage());
    EXPECT_EQ(ReadFile(InFolder("IMG_0001.jpg")), photo);
    EXPECT_EQ(ReadFile(InFolder("IMG_0001-1.jpg")), photo);
    EXPECT_EQ(ReadFile(home.filePath("camera/IMG_0001.jpg")), photo);
    EXPECT_EQ(log.Text().count("Took photo file for Issue 12."), 2);
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

TEST_F(DraftsTest, ACameraOrACopyThatFailsIsToldAndListsNothing)
{
    // Two failures at different points: first the camera itself, then the copying, as the second
    // photo names a file that does not exist. The user reads the same message for both, while the
    // log tells them apart.
    devices.Photos.push_back(Error("The capture pipeline stopped."));
    devices.Photos.push_back(App::CapturedPhoto{home.filePath("camera/gone.jpg")});
    Await(drafts.TakePictureAsync());
    Await(drafts.TakePictureAsync());

    EXPECT_EQ(dialogs.Messages, QStringList(2, AppResources::LabelErrorPickingFile()));
    EXPECT_TRUE(log.Contains("Error taking photo."));
    EXPECT_TRUE(log.Contains("Error copying file."));
    EXPECT_TRUE(Names().isEmpty());
    EXPECT_TRUE(Listed().isEmpty());
}

TEST_F(DraftsTest, APickedPictureTakesAFreeNameAndAListedNameIsRefused)
{
    // These two lie in the folder without being rows, so they take up names but do not count as
    // listed.
    WriteFile(InFolder("photo.jpg"), "left by an earlier note");
    WriteFile(InFolder("photo-1.jpg"), "left by an earlier note");
    struct Step
    {
        QString picked;
        QString row;     ///< the row it adds; none when refused
        QString message; ///< what the user is told
    };
    // The steps build on one another. The first photo.jpg finds photo.jpg and photo-1.jpg taken
    // and becomes photo-2.jpg, the next becomes photo-3.jpg. Picking photo-2.jpg then meets a row
    // of that very name and is refused, although a numbered name would have been free.
    const QList<Step> steps{
        {"photo.jpg", "photo-2.jpg", {}},
        // The list holds photo-2.jpg, not photo.jpg: the same picture again is another copy.
        {"photo.jpg", "photo-3.jpg", {}},
        {"photo-2.jpg", {}, Format(AppResources::LabelFileExists(), "photo-2.jpg")},
        {"Photo.JPG", "Photo.JPG", {}},
        {"scan", "scan", {}},
        {"../../../plan.png", "plan.png", {}},
        {"..", {}, AppResources::LabelErrorPickingFile()},
    };
    for (const Step& step : steps) {
        dialogs.Messages.clear();
        const QStringList before = Names();
        // The picked name doubles as the content, so reading a copy back shows which pick it came
        // from.
        Pick(step.picked, step.picked.toUtf8());
        Await(drafts.SelectFileAsync());
        // Rows are added at the end, so whatever follows the earlier names was added by this step.
        const QStringList added = Names().mid(before.size());
        EXPECT_EQ(added, step.row.isEmpty() ? QStringList() : QStringList(step.row)) << step.picked.toStdString();
        EXPECT_EQ(dialogs.Messages, step.message.isEmpty() ? QStringList() : QStringList(step.message))
            << step.picked.toStdString();
        if (!step.row.isEmpty())
            EXPECT_EQ(ReadFile(InFolder(step.row)), step.picked.toUtf8());
        EXPECT_TRUE(log.Contains(Format("Selected file {0} to be added to Issue 12.", step.picked)));
    }
    QStringList listed = Listed();
    // Sorted by character code: the capital P comes first, and "-" comes before ".", which puts
    // photo-1.jpg ahead of photo.jpg.
    listed.sort();
    EXPECT_EQ(listed,
              QStringList({"Photo.JPG", "photo-1.jpg", "photo-2.jpg", "photo-3.jpg", "photo.jpg", "plan.png", "scan"}));
    EXPECT_FALSE(QFile::exists(home.filePath("plan.png")));
    EXPECT_FALSE(drafts.Items()->FindByName("scan")->IsImage());

    // The picker itself fails; the user cancelling says nothing.
    devices.Picks.push_back(Error("The picture library is not readable."));
    dialogs.Messages.clear();
    // The first call meets the queued error, the second an empty queue, which counts as
    // cancelling; hence a single message.
    Await(drafts.SelectFileAsync());
    Await(drafts.SelectFileAsync());
    EXPECT_EQ(dialogs.Messages, QStringList(AppResources::LabelErrorPickingFile()));
    EXPECT_TRUE(log.Contains("Exception choosing file."));
}

TEST_F(DraftsTest, ViewingShowsTheCopyAndRemovingOrDiscardingDeletesCopies)
{
    for (const QString& name : {"a.jpg", "b.jpg", "c.pdf", "d.jpg"}) {
        Pick(name);
        Await(drafts.SelectFileAsync());
    }
    ASSERT_EQ(Names(), QStringList({"a.jpg", "b.jpg", "c.pdf", "d.jpg"}));

    Await(drafts.ViewAsync(drafts.Rows()[1]));
    EXPECT_EQ(dialogs.Pictures, QStringList(InFolder("b.jpg")));
    EXPECT_TRUE(log.Contains("Viewed file b.jpg on Issue 12."));

    // Removing a row deletes its copy at once, without waiting for a save or a cancel.
    drafts.remove(0);
    EXPECT_EQ(Names(), QStringList({"b.jpg", "c.pdf", "d.jpg"}));
    EXPECT_FALSE(QFile::exists(InFolder("a.jpg")));
    EXPECT_TRUE(log.Contains("Deleted file a.jpg from Issue 12."));

    // A copy already gone is no failure; one that cannot be deleted is logged, and the others still go.
    QFile::remove(InFolder("b.jpg"));
    drafts.Remove(drafts.Rows()[0]);
    EXPECT_FALSE(log.Contains("Error deleting file on file removed."));
    QFile::remove(InFolder("c.pdf"));
    // A folder that is not empty now stands where the copy was, and it cannot be deleted as a
    // file. It comes before d.jpg, so the check on d.jpg shows that the failure did not end the
    // loop.
    QDir(folder).mkpath("c.pdf/held open");
    drafts.DiscardAll();
    EXPECT_TRUE(log.Contains("Error deleting file on cancel."));
    EXPECT_FALSE(QFile::exists(InFolder("d.jpg")));
    // Discarding deletes files and leaves the rows as they are; b.jpg is missing because it was
    // removed above.
    EXPECT_EQ(Names(), QStringList({"c.pdf", "d.jpg"}));

    // Locked while a save uploads them, the rows neither grow nor shrink.
    drafts.SetLocked(true);
    Pick("e.jpg");
    Await(drafts.SelectFileAsync());
    drafts.remove(0);
    EXPECT_EQ(Names(), QStringList({"c.pdf", "d.jpg"}));
    EXPECT_FALSE(QFile::exists(InFolder("e.jpg")));
}

} // namespace
} // namespace Vontarel::Testing
