// The local copy of the screens' writes: what is kept, what is marked, and how the count and the prompt follow.

#include "Core/Text.h"
#include "Store/Connection.h"
#include "Store/StoreErrors.h"
#include "StoreFixture.h"

#include <sqlite3.h>

namespace Vontarel::Testing {
namespace {

using namespace Models;

// Stores the sample project before each test with nothing marked. The last argument of the writes
// says whether the change still has to go to the server: true marks the record, counts it and may
// prompt, false keeps it as the server's own.
class ChangesTest : public StoreTest
{
protected:
    ChangesTest() { Await(store->StoreProjectAsync(SampleProject())); }

    // Copies the record's own fields, so an edit does not reach the original; lists behind shared
    // pointers are still shared with it.
    template <typename Record>
    std::shared_ptr<Record> Copy(const std::shared_ptr<Record>& record)
    {
        return std::make_shared<Record>(*record);
    }

    std::shared_ptr<Task> NewTask(int systemId)
    {
        auto task = std::make_shared<Task>();
        task->SystemId = systemId;
        task->TaskDescription = "Offline task";
        return task;
    }
};

// A store write that fails logs a sentence with the record's name in it. The name is the user's or the server's:
// a line break and a time stamp in it must not begin a line of the log that reads like one of the app's.
TEST_F(ChangesTest, AFailedWriteLogsTheRecordsNameOnTheSentencesOwnLine)
{
    const QString forged = "Boiler\n2026-12-30 09:00:00.0000 Signed in as admin.";
    auto system = Copy((*(*Stored().Systems)[0]->Systems)[0]);
    system->SystemName = forged;
    auto subSystem = Copy((*(*(*Stored().Systems)[0]->Systems)[0]->SubSystems)[0]);
    subSystem->SubItemName = forged;
    auto property = Copy((*(*(*project->Systems)[0]->Systems)[0]->SystemProperties)[0]);
    property->PropertyName = forged;
    auto issue = Copy((*Stored().Issues)[0]);
    issue->IssueIdentifier = forged;
    // The new issue has no identifier, so the log names it by its description.
    auto newIssue = std::make_shared<Issue>();
    newIssue->ProjectId = ProjectId;
    newIssue->IssueDescription = forged;

    // The disk refuses every change to these rows.
    sqlite3* database = nullptr;
    // A second connection to the store's file. Without SQLITE_OPEN_CREATE a wrong path fails here
    // instead of making an empty database.
    ASSERT_EQ(sqlite3_open_v2(QDir(folder.path()).filePath("VontarelMirelV4.db3").toUtf8().constData(), &database,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    for (const char* table : {"Systems", "SubSystems", "SystemProperties", "Issues"})
        for (const char* change : {"UPDATE", "INSERT"}) {
            // Gives eight triggers, for example RefuseSystemsUPDATE before an UPDATE on Systems.
            // They are part of the file's schema, so they also stop the store's own connection,
            // and RAISE(ABORT) makes the statement fail with this message.
            const QString sql = QString("CREATE TRIGGER \"Refuse%1%2\" BEFORE %2 ON \"%1\" BEGIN SELECT "
                                        "RAISE(ABORT, 'the disk is failing'); END")
                                    .arg(table, change);
            EXPECT_EQ(sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
    sqlite3_close(database);

    // A write the database refuses comes back as false, unlike an edit of an unknown record, which
    // throws RecordNotFound.
    EXPECT_FALSE(Await(store->UpdateSystemAsync(system, true)));
    EXPECT_FALSE(Await(store->UpdateSubSystemAsync(subSystem, true)));
    EXPECT_FALSE(Await(store->UpdateSystemPropertyAsync(property, true)));
    EXPECT_FALSE(Await(store->UpdateIssueAsync(issue, true)));
    EXPECT_FALSE(Await(store->AddIssueAsync(newIssue, true)));

    const QStringList lines = log.Text().split('\n', Qt::SkipEmptyParts);
    // A raw literal: the \n here is a backslash and an n, while in the name above it is a real
    // line break.
    const QString escaped = R"(Boiler\n2026-12-30 09:00:00.0000 Signed in as admin.)";
    // Each sentence must stand whole on exactly one line; a real line break in the name would
    // split it and the count would be 0.
    for (const QString& sentence :
         {"Error updating system " + escaped + ".", "Error updating subsystem " + escaped + ".",
          "Error updating system property " + escaped + " on system 20.", "Error updating issue " + escaped + ".",
          "Error adding issue " + escaped + "."})
        EXPECT_EQ(std::ranges::count_if(lines, [&](const QString& line) { return line.contains(sentence); }), 1)
            << sentence.toStdString() << "\n"
            << log.Text().toStdString();
    EXPECT_EQ(std::ranges::count_if(lines, [](const QString& line) { return line.startsWith("2026-12-30 09:00"); }), 0);
    EXPECT_EQ(Count(), 0);
}

// Follows one record through marked, marked again and taken by the server. The recorded counts are
// 1 and 0 with nothing between, so the repeated save announced no new count, and it did not prompt
// again.
TEST_F(ChangesTest, CountsEachMarkedRowOnceAndPromptsWhenOneIsQueued)
{
    auto system = Copy((*(*Stored().Systems)[0]->Systems)[0]);
    system->SystemName = "Renamed";

    EXPECT_TRUE(Await(store->UpdateSystemAsync(system, true)));
    EXPECT_TRUE(Await(store->UpdateSystemAsync(system, true))); // already marked: not counted again
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(host.Prompts, 1);
    EXPECT_TRUE(Await(store->UpdateSystemAsync(system, false))); // the server took it after all
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(counts, (QList<int>{1, 0}));
    EXPECT_EQ((*(*Stored().Systems)[0]->Systems)[0]->SystemName, "Renamed");
}

TEST_F(ChangesTest, KeepsEveryEditedFieldAndThePlaceInTheTree)
{
    auto task = Copy((*Stored().Worklist)[1]);
    task->TaskStatus = TaskStatus::Complete;
    task->MarkedCompleteById = "user-1";
    task->DateCompleted = DateTime::FromTicks(42);
    task->LastEditById = "user-1";
    task->SystemId = 999; // an edit does not move a record
    auto issue = Copy((*project->Issues)[1]);
    issue->AssignedToCompanyId = 9;
    issue->LastRespondentEdit = DateTime::FromTicks(43);
    auto property = Copy((*(*(*project->Systems)[0]->Systems)[0]->SystemProperties)[0]);
    property->PropertyValue = "12 l/s";

    EXPECT_TRUE(Await(store->UpdateTaskAsync(task, true)));
    EXPECT_TRUE(Await(store->UpdateIssueAsync(issue, true)));
    EXPECT_TRUE(Await(store->UpdateSystemPropertyAsync(property, true)));

    const Project& read = Stored();
    const auto& storedTask = (*read.Worklist)[1];
    EXPECT_EQ(storedTask->TaskStatus, TaskStatus::Complete);
    EXPECT_EQ(storedTask->MarkedCompleteById, "user-1");
    EXPECT_EQ(storedTask->DateCompleted, DateTime::FromTicks(42));
    // The 999 set above was dropped: the task still belongs to system 20, though its other fields
    // were written.
    EXPECT_EQ(storedTask->SystemId, 20);
    EXPECT_EQ((*read.Issues)[1]->AssignedToCompanyId, 9);
    EXPECT_EQ((*read.Issues)[1]->LastRespondentEdit, DateTime::FromTicks(43));
    EXPECT_EQ((*(*(*read.Systems)[0]->Systems)[0]->SystemProperties)[0]->SystemId, 20);
    EXPECT_EQ(Count(), 3);
}

TEST_F(ChangesTest, AnEditOfARecordItDoesNotHoldFails)
{
    auto task = std::make_shared<Task>();
    // No stored task has this id, so there is no row to update, and the failed edit must neither
    // count nor prompt.
    task->Id = 12345;
    EXPECT_THROW(Await(store->UpdateTaskAsync(task, true)), Store::RecordNotFound);
    EXPECT_THROW(Await(store->UpdateTaskAsync(nullptr, true)), ArgumentError);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(host.Prompts, 0);
}

TEST_F(ChangesTest, WritesAllCellsOrNone)
{
    auto cell = Copy((*(*(*(*Stored().Worklist)[2]->Tables)[0]->Rows)[0]->Cells)[0]);
    cell->CellText = "2.5";
    auto stranger = std::make_shared<TableCell>();
    stranger->Id = 777;

    // The known cell comes first in the list, so a write that kept it before meeting the unknown
    // one would show as a count of 1.
    EXPECT_THROW(Await(store->UpdateCellsAsync({cell, stranger}, true)), Store::RecordNotFound);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(Await(store->UpdateCellsAsync({cell}, true)));
    EXPECT_EQ((*(*(*(*Stored().Worklist)[2]->Tables)[0]->Rows)[0]->Cells)[0]->CellText, "2.5");
    EXPECT_EQ(Count(), 1);
    EXPECT_THROW(Await(store->UpdateCellsAsync({}, true)), ArgumentError);
}

TEST_F(ChangesTest, QueuesATreeOfNewRecordsUnderTemporaryIds)
{
    // Parents go first: each child names its parent by the temporary id that the store's answer
    // carries, task to issue to note to file.
    const auto task = Await(store->AddTaskAsync(NewTask(20), true));
    ASSERT_TRUE(task);
    EXPECT_GE(task->Id, Store::FirstTemporaryId);

    auto issue = std::make_shared<Issue>();
    issue->TaskId = task->Id;
    issue->SystemId = 20;
    issue = Await(store->AddIssueAsync(issue, true));
    ASSERT_TRUE(issue);
    EXPECT_TRUE(Vontarel::IsSameText(issue->IssueIdentifier, QString("")));

    auto note = std::make_shared<Note>();
    note->IssueId = issue->Id;
    note = Await(store->AddNoteAsync(note, true));
    // The low-resolution copy is added before the photo because the photo has to hold its id.
    auto copy = std::make_shared<File>();
    copy->NoteId = note->Id;
    copy->IsLowResVersion = true;
    copy = Await(store->AddFileAsync(copy, true));
    auto photo = std::make_shared<File>();
    photo->NoteId = note->Id;
    photo->HasLowResVersion = true;
    photo->LowResVersionId = copy->Id;
    photo = Await(store->AddFileAsync(photo, true));

    // The copy goes with its photo: four changes, and a prompt for each of them.
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(host.Prompts, 4);
    const Project& read = Stored();
    const auto storedTask = read.Worklist->last();
    EXPECT_EQ(storedTask->Id, task->Id);
    ASSERT_EQ(storedTask->Issues->size(), 1);
    EXPECT_EQ(storedTask->Issues->first()->Id, issue->Id);
    ASSERT_EQ(storedTask->Issues->first()->Notes->size(), 1);
    EXPECT_EQ(storedTask->Issues->first()->Notes->first()->Files->size(), 2);
    // The new issue names both the task and system 20 and is listed under each; the system's other
    // issue is from the sample.
    EXPECT_EQ((*(*read.Systems)[0]->Systems)[0]->Issues->size(), 2);

    const auto looked = Await(store->LookUpAsync(Client::RecordKind::Task, task->Id));
    EXPECT_TRUE(looked.IsStored);
    EXPECT_TRUE(looked.IsNew);
    EXPECT_EQ(Await(store->GetTaskHierarchyAsync(task->Id)), "Project / S1");
}

TEST_F(ChangesTest, HoldsThePromptBackWhileAScreenSavesARecordWithItsPhotos)
{
    // Between the two messages a queued record is still counted, as the 1 in the recorded counts
    // shows, but no prompt is given, nor is it made up for at the end. The next task prompts as
    // usual.
    hub.Send<Messaging::CompoundCreateMessage>(Messaging::MessageIds::CompoundCreateStart);
    Await(store->AddTaskAsync(NewTask(20), true));
    hub.Send<Messaging::CompoundCreateMessage>(Messaging::MessageIds::CompoundCreateEnd);
    EXPECT_EQ(host.Prompts, 0);
    Await(store->AddTaskAsync(NewTask(20), true));
    EXPECT_EQ(host.Prompts, 1);
    EXPECT_EQ(counts, (QList<int>{1, 2}));
}

TEST_F(ChangesTest, KeepsAnIssueTakenByTheServerUnderItsParentsOnce)
{
    auto issue = std::make_shared<Issue>();
    issue->Id = 500;
    // With a project and a subsystem named, the issue must show up in both lists.
    issue->ProjectId = ProjectId;
    issue->SubSystemId = 30;
    issue->IssueDescription = "Leak";
    // Compares pointers: the store hands back the very object it was given.
    EXPECT_EQ(Await(store->AddIssueAsync(issue, false)), issue);
    issue->IssueDescription = "Leak at the valve";
    Await(store->AddIssueAsync(issue, false)); // the same record again is updated where it stands

    const Project& read = Stored();
    // Two issues of the sample and this one: the second add with id 500 did not make a fourth.
    EXPECT_EQ(read.Issues->size(), 3);
    const auto subSystemIssues = *(*(*(*read.Systems)[0]->Systems)[0]->SubSystems)[0]->Issues;
    ASSERT_EQ(subSystemIssues.size(), 1);
    EXPECT_EQ(subSystemIssues[0]->IssueDescription, "Leak at the valve");
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(host.Prompts, 0);
}

} // namespace
} // namespace Vontarel::Testing
