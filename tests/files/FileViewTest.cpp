/*
 * Opens files through the list's ViewAsync and follows what comes of it: the copy on disk, the
 * pictures and messages the dialogs recorded, and the requests the server saw. A test first puts
 * the server into the state it needs, then lets Await finish the call before checking. The last
 * test uses neither server nor list and checks the path rules alone.
 */
#include "FilesFixture.h"
#include "Resx/AppResources.h"
#include "support/Printers.h"

#include <QFile>
#include <QImage>

namespace Vontarel::Testing {
namespace {

using Converters::ParentEntityType;
using Resx::AppResources;
using ViewModels::FileListItemViewModel;
using ViewModels::FileListViewModel;

class FileViewTest : public FilesTest
{
protected:
    FileViewTest()
        : list(List(ParentEntityType::Issue))
        , photo(list->Items()->At(0))
        , cache(FileListViewModel::CachePath(Folder(), photo->Path()))
    {
    }

    // The order of these three matters: members are initialised as declared, photo is read from
    // list, and cache is worked out from photo's path.
    std::unique_ptr<FileListViewModel> list;
    ViewModels::FileRow photo;
    QString cache;
};

TEST_F(FileViewTest, DownloadsAPictureOnceAndThenOpensItsCopyOffline)
{
    Await(list->ViewAsync(photo));
    ASSERT_EQ(dialogs.Pictures, QStringList{cache});
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_EQ(QFileInfo(cache).size(), photo->File()->FileSize);
    EXPECT_FALSE(QImage(cache).isNull());
    EXPECT_TRUE(FileListViewModel::IsInside(Folder(), cache));

    // With the server out of reach, the second view can succeed only from the copy the first one
    // left.
    server.SetOffline(true);
    Await(list->ViewAsync(photo));
    EXPECT_EQ(dialogs.Pictures, (QStringList{cache, cache}));
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

TEST_F(FileViewTest, ACutDownloadLeavesNothingAndTheRetryShowsThePicture)
{
    server.AddFault({"GET", "blobs/**", Fault::Truncate});
    Await(list->ViewAsync(photo));
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::ErrorDownloadingImage()});
    EXPECT_TRUE(dialogs.Pictures.isEmpty());
    EXPECT_EQ(dialogs.BusyOpen, 0);
    // A cut file left under this name would pass for a finished copy at the next view.
    EXPECT_FALSE(QFile::exists(cache));

    // The fault is not taken back first, so this passes only if it spoils a single download.
    Await(list->ViewAsync(photo));
    EXPECT_EQ(dialogs.Pictures, QStringList{cache});
    EXPECT_EQ(QFileInfo(cache).size(), photo->File()->FileSize);
}

TEST_F(FileViewTest, ARefusedSignInPromptsOnceAndLeavesNoCopy)
{
    server.ExpireTokens();
    Await(list->ViewAsync(photo));
    EXPECT_EQ(dialogs.Messages, QStringList{AppResources::LabelNotAuthorized()});
    EXPECT_EQ(navigator.Count(App::Pages::Login), 1);
    EXPECT_EQ(dialogs.BusyOpen, 0);
    EXPECT_FALSE(QFile::exists(cache));
}

TEST_F(FileViewTest, ShowsALocalCopyAtOnceAndTellsWhatCannotBeShown)
{
    QDir().mkpath(Folder());
    const QString local = Folder() + "/valve.jpg";
    QImage(8, 8, QImage::Format_RGB32).save(local, "JPEG");
    struct Case
    {
        QString Name;
        QString Path;
        bool Shown;
    };
    const Case cases[] = {
        {"a new photo", local, true},
        {"no path at all", "", false},
        {"a local copy that is gone", Folder() + "/gone.jpg", false},
        // Read as a blob's name, which the server does not have: never opened from the disk.
        {"a path that merely holds the folder", "x" + local, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name.toStdString());
        dialogs.Messages.clear();
        dialogs.Pictures.clear();
        server.ClearRequests();
        Await(list->ViewAsync(std::make_shared<FileListItemViewModel>("valve.jpg", test.Path)));
        EXPECT_EQ(dialogs.Pictures, test.Shown ? QStringList{local} : QStringList());
        EXPECT_EQ(dialogs.Messages, test.Shown ? QStringList() : QStringList{AppResources::ErrorDownloadingImage()});
        EXPECT_EQ(dialogs.BusyOpen, 0);
        // A local copy is shown without asking the server. The other cases leave requests
        // unchecked, since the last one is looked up as a blob.
        if (test.Shown)
            EXPECT_TRUE(server.Requests().isEmpty());
    }
}

TEST(FileCopyPlaces, GivesEachBlobACopyOfItsOwnInsideTheFolder)
{
    const QString folder = "/data/app";
    const QString one = FileListViewModel::CachePath(folder, "a/bc.jpg");
    // Without their slashes both paths read abc.jpg, so a copy named that way would serve one
    // blob's picture for the other.
    const QString two = FileListViewModel::CachePath(folder, "ab/c.jpg");
    EXPECT_NE(one, two);
    // The same blob must lead to the same place each time, or an earlier copy would not be found
    // again.
    EXPECT_EQ(one, FileListViewModel::CachePath(folder, "a/bc.jpg"));
    EXPECT_TRUE(one.endsWith(".jpg"));
    EXPECT_TRUE(FileListViewModel::IsInside(folder, one));
    EXPECT_TRUE(FileListViewModel::IsInside(folder, FileListViewModel::CachePath(folder, "../../etc/passwd")));

    struct Case
    {
        QString Path;
        bool Inside;
    };
    // A plain prefix test is not enough: /data/apple starts with /data/app, and
    // /data/app/../photo.jpg resolves to /data/photo.jpg. The folder itself does not count as
    // inside.
    const Case cases[] = {
        {"/data/app/photo.jpg", true},
        {"/data/app/sub/photo.jpg", true},
        {"/data/app", false},
        {"/data/apple/photo.jpg", false},
        {"/data/app/../photo.jpg", false},
        {"data/app/photo.jpg", false},
        {"issue/data/app/photo.jpg", false},
        {"", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FileListViewModel::IsInside(folder, test.Path), test.Inside) << test.Path.toStdString();
}

} // namespace
} // namespace Vontarel::Testing
