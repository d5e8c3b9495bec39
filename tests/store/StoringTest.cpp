// Storing a downloaded project and reading it back, across a restart, and what the file holds.

#include "Store/StoreErrors.h"
#include "StoreFixture.h"
#include "support/DeviceFile.h"

#include <QFile>

namespace Vontarel::Testing {
namespace {

using namespace Models;

class StoringTest : public StoreTest
{
protected:
    // Must be the name the store gives its file, because some tests write this file before the
    // store opens it.
    QString File() const { return folder.filePath("VontarelMirelV4.db3"); }
};

TEST_F(StoringTest, ReadsBackWhatWasDownloadedForAUserAndAGuest)
{
    auto user = SampleProject();
    // A guest gets no systems tree, and the system's work in the project's lists.
    auto guest = SampleProject();
    guest->Systems.reset();

    // The guest's project replaces the user's in the same file, so a systems tree left over from
    // the first round would show in the second. Each is read from the store that wrote it and then
    // from a new one, which has only the file to go by.
    for (const auto& download : {user, guest}) {
        Await(store->StoreProjectAsync(download));
        EXPECT_TRUE(SameProject(Whole(Stored()), Whole(*download)));
        Restart();
        EXPECT_TRUE(SameProject(Whole(Stored()), Whole(*download)));
    }
}

TEST_F(StoringTest, HoldsEachRecordOnceAndSharesItAmongItsLists)
{
    Await(store->StoreProjectAsync(SampleProject()));
    // The download lists issue 60 under the project and under task 40, so storing it once for each
    // list would clash or count 2.
    EXPECT_EQ(DeviceFile::Value(folder.path(), "SELECT COUNT(*) FROM Issues WHERE Id = 60"), "1");
    EXPECT_EQ(DeviceFile::Value(folder.path(), "SELECT COUNT(*) FROM IssueXTask WHERE IssueId = 60 AND TaskId = 40"),
              "1");
    const Project& read = Stored();
    const auto task = (*read.Worklist)[0];
    // These compare pointers, not contents: both lists must hold the same object, so that a change
    // seen through one is seen through the other.
    EXPECT_EQ((*task->Issues)[0], (*read.Issues)[0]);
    const auto system = (*(*read.Systems)[0]->Systems)[0];
    EXPECT_EQ((*system->Tasks)[0], (*read.Worklist)[1]);
}

TEST_F(StoringTest, KeepsTheEncodingsOfTheFile)
{
    Await(store->StoreProjectAsync(SampleProject()));
    // Values are compared as text, with NULL for a missing one. The hours were set as 8 and read
    // 8.0 because the column holds a real number. The sample sets neither DownloadedBy nor a
    // user's ProjectId; both are filled in on storing.
    const struct
    {
        const char* Sql;
        const char* Expected;
    } cases[] = {
        {"SELECT TaskStatus FROM Tasks WHERE Id = 40", "2"},
        {"SELECT DateCompleted FROM Tasks WHERE Id = 41", "NULL"},
        {"SELECT DateCompleted FROM Tasks WHERE Id = 40", "638200000000000000"},
        {"SELECT IssueRespondentStatus FROM Issues WHERE Id = 61", "2"},
        {"SELECT IssuePrioritiesString FROM Projects", "High,Low"},
        {"SELECT IssueCategoriesString FROM Projects", ""},
        {"SELECT DefaultTaskHours FROM Projects", "8.0"},
        {"SELECT DownloadedBy FROM Projects", "user-1"},
        {"SELECT PropertyValue FROM SystemProperties", ""},
        {"SELECT typeof(PropertyValue) FROM SystemProperties", "text"},
        {"SELECT ProjectId FROM ApplicationUsers", "7"},
        {"SELECT type FROM pragma_table_info('Tasks') WHERE name = 'DueDate'", "bigint"},
        {"SELECT type FROM pragma_table_info('Systems') WHERE name = 'Hours'", "float"},
        {"SELECT type FROM pragma_table_info('Notes') WHERE name = 'NoteText'", "varchar"},
        {"SELECT pk FROM pragma_table_info('ApplicationUsers') WHERE name = 'Id'", "1"},
        {"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", "21"},
        {"PRAGMA journal_mode", "wal"},
    };
    for (const auto& [sql, expected] : cases)
        EXPECT_EQ(DeviceFile::Value(folder.path(), sql), expected) << sql;
}

TEST_F(StoringTest, RefusesToReplaceWorkThatHasNotReachedTheServer)
{
    Await(store->StoreProjectAsync(SampleProject()));
    // A copy of task 41 from a fresh sample, taken before that temporary project goes at the end
    // of the statement.
    auto task = std::make_shared<Task>(*(*SampleProject()->Worklist)[1]);
    task->TaskStatus = TaskStatus::InProgress;
    ASSERT_TRUE(Await(store->UpdateTaskAsync(task, true)));

    auto other = SampleProject();
    other->ProjectName = "Other";
    EXPECT_THROW(Await(store->StoreProjectAsync(other)), Store::UnsyncedChangesPending);
    EXPECT_EQ(Stored().ProjectName, "Tower");
    // Looks at the tree that Stored() has just read in the line above, so the order of these two
    // matters.
    EXPECT_EQ((*project->Worklist)[1]->TaskStatus, TaskStatus::InProgress);
    // The refused storing must leave the queued edit waiting as well as the edited task.
    EXPECT_EQ(Count(), 1);
}

TEST_F(StoringTest, AFailedStoringKeepsTheOldProjectWhole)
{
    Await(store->StoreProjectAsync(SampleProject()));
    auto broken = SampleProject();
    broken->ProjectName = "Broken";
    // The second row with the same key fails in the middle of the storing, so the old project
    // stays whole only if all that was written before it is undone too.
    broken->Users->append(broken->Users->first()); // the users' table is keyed by their id
    EXPECT_THROW(Await(store->StoreProjectAsync(broken)), Store::DatabaseError);
    EXPECT_TRUE(log.Contains("Error storing project Broken for offline use."));
    EXPECT_TRUE(SameProject(Whole(Stored()), Whole(*SampleProject())));
}

TEST_F(StoringTest, NeverOverwritesADamagedFile)
{
    // Closes the file before the test writes over it.
    store.reset();
    const QByteArray garbage(4096, 'x');
    WriteFile(File(), garbage);
    // Opening a store on the damaged file does not throw; the jobs below are what fail.
    Restart();
    QList<Store::LocalService::Unusable> heard;
    store->OnUnusable([&](const Store::LocalService::Unusable& unusable) { heard.append(unusable); });
    EXPECT_THROW(Await(store->GetProjectAsync(ProjectId)), Store::DatabaseError);
    EXPECT_THROW(Await(store->StoreProjectAsync(SampleProject())), Store::DatabaseError);
    EXPECT_TRUE(log.Contains("Error creating the tables of the local database"));
    EXPECT_EQ(ReadFile(File()), garbage);
    // Each refusal tells the window, which offers the way on.
    QCoreApplication::processEvents();
    // The notices come through the event loop, so the list is looked at only after the events have
    // been processed.
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.first().Fault, StorageFault::Unreadable);
    EXPECT_EQ(heard.first().File, File());
}

// An empty file is no damage: it becomes a new database, as a file that is not there does.
TEST_F(StoringTest, TakesAnEmptyFileForANewDatabase)
{
    store.reset();
    WriteFile(File(), {});
    Restart();
    int heard = 0;
    store->OnUnusable([&](const Store::LocalService::Unusable&) { ++heard; });
    Await(store->StoreProjectAsync(SampleProject()));
    EXPECT_TRUE(SameProject(Whole(Stored()), Whole(*SampleProject())));
    QCoreApplication::processEvents();
    // Checked after the events have run, so a notice still waiting would be counted.
    EXPECT_EQ(heard, 0);
}

TEST_F(StoringTest, StopsAtAGroupThatIsItsOwnAncestor)
{
    auto download = SampleProject();
    // C names A as its child: the walk must come back to A and stop.
    auto& c = (*(*(*download->Systems)[0]->Children)[0]->Children)[0];
    // A now holds B, B holds C and C holds A, a ring that a walk down the children without a check
    // would follow for ever.
    c->Children = {{(*download->Systems)[0]}};
    Await(store->StoreProjectAsync(download));
    // Breaks the ring, as records that share ownership of each other would otherwise not be freed.
    c->Children = {{}};
    EXPECT_TRUE(SameProject(Whole(Stored()), Whole(*SampleProject())));
    // Group A must still be at the top: with C stored as its parent, the way up from system 21
    // would have no end.
    EXPECT_EQ(Await(store->GetSystemHierarchyAsync(21)), "Project / B / C / S2");
}

} // namespace
} // namespace Vontarel::Testing
