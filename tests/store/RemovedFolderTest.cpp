// The data folder removed, or replaced by another, under a running store: nothing more is taken as kept.

#include "Attachments/LocalCopies.h"
#include "StoreFixture.h"
#include "support/DeviceFile.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace Vontarel::Testing {
namespace {

using namespace Models;

class RemovedFolderTest : public StoreTest
{
protected:
    RemovedFolderTest()
    {
        Await(store->StoreProjectAsync(SampleProject()));
        task = std::make_shared<Task>(*Stored().Worklist->first());
    }

    QString File() const { return folder.filePath("VontarelMirelV4.db3"); }

    /// A task edit, a note and its two photos, as a user makes them offline; each must be refused, telling that
    /// the data was removed. Where the folder has gone, so do the photos' copies.
    void EditOffline(bool folderGone)
    {
        const int announced = int(counts.size());
        task->TaskDescription = "Changed after the folder went";
        ExpectRemoved([&] { Await(store->UpdateTaskAsync(task, true)); });
        auto note = std::make_shared<Note>();
        note->ProjectId = ProjectId;
        note->NoteText = "Valve seized";
        ExpectRemoved([&] { Await(store->AddNoteAsync(note, true)); });
        for (const char* name : {"valve.jpg", "flange.jpg"}) {
            if (folderGone)
                EXPECT_THROW(Attachments::WriteCopy(folder.path(), name, "photo"), StorageError) << name;
            auto photo = std::make_shared<Models::File>();
            photo->ProjectId = ProjectId;
            photo->FileName = name;
            ExpectRemoved([&] { Await(store->AddFileAsync(photo, true)); });
        }
        // No count rose: the badge has nothing to show.
        EXPECT_EQ(int(counts.size()), announced);
        EXPECT_EQ(host.Prompts, 0);
        ExpectRemoved([&] { Await(store->GetProjectAsync(ProjectId)); });
        EXPECT_TRUE(log.Contains("was removed or replaced while it was open")) << log.Text().toStdString();
    }

    static void ExpectRemoved(const std::function<void()>& job)
    {
        try {
            job();
            ADD_FAILURE() << "a job went on in a file that is no longer the device's";
        } catch (const StorageError& error) {
            EXPECT_EQ(error.Fault(), StorageFault::Removed) << error.what();
        }
    }

    std::shared_ptr<Task> task;
};

TEST_F(RemovedFolderTest, AFolderRemovedUnderTheStoreTakesNoChangeAndNoPhoto)
{
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    EditOffline(true);
    // No copy made the folder anew.
    EXPECT_FALSE(QDir(folder.path()).exists());

    ASSERT_TRUE(QDir().mkpath(folder.path()));
    Restart();
    EXPECT_EQ(store->GetUnsyncedChangeCount(), 0);
    EXPECT_TRUE(Await(store->GetLocalProjectListAsync(false)).isEmpty());
}

TEST_F(RemovedFolderTest, AFolderReplacedUnderTheStoreTakesNoChangeIntoTheFileThatWent)
{
    // Another copy of the data takes the folder's place, as a restore from a backup does.
    const QString before = folder.path() + "-before";
    DeviceFile::Execute(folder.path(), "PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(QDir().mkpath(before));
    ASSERT_TRUE(QFile::copy(File(), before + "/VontarelMirelV4.db3"));
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    ASSERT_TRUE(QDir().rename(before, folder.path()));
    const QString description = task->TaskDescription;

    EditOffline(false);

    Restart();
    EXPECT_EQ(store->GetUnsyncedChangeCount(), 0);
    EXPECT_EQ(Stored().Worklist->first()->TaskDescription, description);
    EXPECT_FALSE(Stored().Notes && std::ranges::any_of(*Stored().Notes, [](const auto& note) {
                     return note->NoteText == "Valve seized";
                 }));
}

} // namespace
} // namespace Vontarel::Testing
