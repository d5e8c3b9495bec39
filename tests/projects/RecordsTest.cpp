#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "ProjectsFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace Vontarel::Testing {
namespace {

using namespace Models;
using Messaging::EntityAddedMessage;
using Messaging::EntityDeletedMessage;
using Messaging::EntityUpdatedMessage;
namespace MessageIds = Messaging::MessageIds;

/// The open project's records as the screens and the synchronisation pass change them.
class RecordsTest : public ProjectsTest
{
protected:
    RecordsTest() { Open(); }

    /// Two systems of the project that have sub-systems, to move records between.
    std::pair<std::shared_ptr<System>, std::shared_ptr<System>> TwoSystems() const
    {
        QList<std::shared_ptr<System>> found;
        for (const auto& task : *records->Project()->Worklist) {
            const auto system = records->FindSystem(task->SystemId);
            if (system && !found.contains(system))
                found.append(system);
        }
        EXPECT_GE(found.size(), 2);
        return {found.value(0), found.value(1)};
    }

    /// A task created on the device, announced as its create form does.
    std::shared_ptr<Task> AddTask(const std::shared_ptr<System>& system, const QString& description)
    {
        auto task = std::make_shared<Task>();
        task->ProjectId = projectId;
        task->SystemId = system->Id;
        task->TaskDescription = description;
        task = Await(context->Store().AddTaskAsync(task, true));
        context->Hub().Send<EntityAddedMessage, std::shared_ptr<Task>>(MessageIds::TaskAdded, task);
        return task;
    }

    std::shared_ptr<Issue> AddIssue(const std::shared_ptr<Task>& task, const QString& description)
    {
        auto issue = std::make_shared<Issue>();
        issue->ProjectId = projectId;
        issue->SystemId = task->SystemId;
        issue->TaskId = task->Id;
        issue->IssueDescription = description;
        issue = Await(context->Store().AddIssueAsync(issue, true));
        context->Hub().Send<EntityAddedMessage, std::shared_ptr<Issue>>(MessageIds::IssueAdded, issue);
        return issue;
    }
};

TEST_F(RecordsTest, ListsFollowAddedUpdatedAndDeletedRecordsRowByRow)
{
    const auto [first, second] = TwoSystems();
    const auto worklist = records->Project()->Worklist->size();
    QSignalSpy added(records.get(), &ViewModels::ProjectRecords::taskAdded);
    QSignalSpy changed(records.get(), &ViewModels::ProjectRecords::taskChanged);
    QSignalSpy removed(records.get(), &ViewModels::ProjectRecords::taskRemoved);

    const auto task = AddTask(first, "Check the dampers");
    EXPECT_EQ(records->FindTask(task->Id), task);
    EXPECT_EQ(Occurrences(records->Project()->Worklist, task), 1);
    EXPECT_EQ(Occurrences(first->Tasks, task), 1);
    EXPECT_EQ(added.size(), 1);

    // The same record announced again, and a copy of it, are that record: no doubles.
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Task>>(MessageIds::TaskAdded, task);
    auto copy = std::make_shared<Task>(*task);
    copy->TaskDescription = "Check the dampers twice";
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Task>>(MessageIds::TaskAdded, copy);
    EXPECT_EQ(records->Project()->Worklist->size(), worklist + 1);
    EXPECT_EQ(Occurrences(first->Tasks, task), 1);
    EXPECT_EQ(task->TaskDescription, "Check the dampers twice");
    EXPECT_EQ(added.size(), 1);

    // An update that names another system moves the record there and out of the first.
    auto moved = std::make_shared<Task>(*task);
    moved->SystemId = second->Id;
    context->Hub().Send<EntityUpdatedMessage, std::shared_ptr<Task>>(MessageIds::TaskUpdated, moved);
    EXPECT_EQ(Occurrences(first->Tasks, task), 0);
    EXPECT_EQ(Occurrences(second->Tasks, task), 1);
    EXPECT_EQ(Occurrences(records->Project()->Worklist, task), 1);
    EXPECT_EQ(task->SystemId, second->Id);

    // A deletion leaves the lists once the turn is over: an addition within it would be the record's server copy.
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::TaskDeleted, task->Id);
    EXPECT_EQ(records->FindTask(task->Id), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Occurrences(second->Tasks, task), 0);
    EXPECT_EQ(Occurrences(records->Project()->Worklist, task), 0);
    EXPECT_EQ(records->Project()->Worklist->size(), worklist);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(changed.size(), 3); // the two repeats and the move

    // A record deleted outright does not take the place of the next one added later.
    const auto later = AddTask(first, "Later");
    EXPECT_EQ(records->FindTask(later->Id), later);
    EXPECT_EQ(added.size(), 2);
}

TEST_F(RecordsTest, ASyncedRecordKeepsItsObjectUnderTheServersIdAndWhatHangsUnderItFollows)
{
    const auto [system, other] = TwoSystems();
    const auto worklist = records->Project()->Worklist->size();
    const auto task = AddTask(system, "Offline task");
    const auto issue = AddIssue(task, "Offline issue");
    const int temporaryTask = task->Id;
    const int temporaryIssue = issue->Id;
    ASSERT_EQ(Occurrences(task->Issues, issue), 1);
    ASSERT_EQ(Occurrences(system->Issues, issue), 1);

    // The new-note form announces the note; the records keep it under its issue.
    auto note = std::make_shared<Note>();
    note->ProjectId = projectId;
    note->IssueId = issue->Id;
    note->NoteText = "Seen on the roof";
    note = Await(context->Store().AddNoteAsync(note, true));
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Note>>(MessageIds::NoteAdded, note);
    ASSERT_EQ(Occurrences(issue->Notes, note), 1);

    ASSERT_TRUE(Await(context->Store().SyncChangesWithServerAsync()));

    EXPECT_NE(task->Id, temporaryTask);
    EXPECT_NE(issue->Id, temporaryIssue);
    EXPECT_EQ(records->FindTask(temporaryTask), nullptr);
    EXPECT_EQ(records->FindIssue(temporaryIssue), nullptr);
    EXPECT_EQ(records->FindTask(task->Id), task);
    EXPECT_EQ(records->FindIssue(issue->Id), issue);
    EXPECT_EQ(issue->TaskId, task->Id);
    EXPECT_EQ(task->TaskDescription, "Offline task");
    EXPECT_EQ(note->IssueId, issue->Id);
    ASSERT_TRUE(issue->Notes);
    EXPECT_EQ(issue->Notes->size(), 1);

    EXPECT_EQ(records->Project()->Worklist->size(), worklist + 1);
    EXPECT_EQ(Occurrences(records->Project()->Worklist, task), 1);
    EXPECT_EQ(Occurrences(system->Tasks, task), 1);
    EXPECT_EQ(Occurrences(records->Project()->Issues, issue), 1);
    EXPECT_EQ(Occurrences(system->Issues, issue), 1);
    EXPECT_EQ(Occurrences(task->Issues, issue), 1);
    EXPECT_EQ(Occurrences(other->Tasks, task), 0);
    EXPECT_EQ(context->Store().GetPendingSyncCount(projectId), 0);

    // The server's copy, read back after a restart, is the one the records now hold.
    const auto stored = Await(context->Store().GetProjectAsync(projectId));
    ASSERT_TRUE(stored);
    const auto storedTask = std::find_if(stored->Worklist->begin(), stored->Worklist->end(),
                                         [&](const auto& candidate) { return candidate->Id == task->Id; });
    ASSERT_NE(storedTask, stored->Worklist->end());
    EXPECT_EQ((*storedTask)->TaskDescription, "Offline task");
}

TEST_F(RecordsTest, ANewTaskAnnouncedWithItsFilesHasThemFollowed)
{
    const auto [system, other] = TwoSystems();
    auto file = std::make_shared<File>();
    file->Id = 990401;
    file->FileName = "nameplate.jpg";
    auto task = std::make_shared<Task>();
    task->Id = 990402;
    task->ProjectId = projectId;
    task->SystemId = system->Id;
    file->TaskId = task->Id;
    task->Files.emplace({file});
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<Task>>(MessageIds::TaskAdded, task);

    // A copy of the file announced later is the task's own record, and its deletion leaves the task's list.
    auto copy = std::make_shared<File>(*file);
    copy->FileName = "nameplate-2.jpg";
    context->Hub().Send<EntityAddedMessage, std::shared_ptr<File>>(MessageIds::FileAdded, copy);
    ASSERT_EQ(task->Files->size(), 1);
    EXPECT_EQ(task->Files->first(), file);
    EXPECT_EQ(file->FileName, "nameplate-2.jpg");
    context->Hub().Send<EntityDeletedMessage, int>(MessageIds::FileDeleted, file->Id);
    QCoreApplication::processEvents();
    EXPECT_EQ(Occurrences(task->Files, file), 0);
}

} // namespace
} // namespace Vontarel::Testing
