/*
 * Creates and edits tasks through WriteAsync, stamping who did what before the task goes out. The
 * three public add methods differ only in the ParentRoute they pass to AddTaskAsync, which places
 * the task under its parent and describes the write. After a create, Adopt reconciles the task
 * that was sent with the one the server returned. The hierarchy text comes from the local service
 * instead.
 */
#include "Client/TasksClient.h"

#include "Client/Constants.h"

namespace Vontarel::Client {
namespace {

using Models::Task;

// Binds the three completion fields to the stamper; keepWhatIsSet is handed on unchanged.
void StampCompletion(Task& task, Stamper& stamper, bool keepWhatIsSet)
{
    stamper.Stamp(task.DateCompleted, task.MarkedCompleteById, task.MarkedCompleteByEmail, keepWhatIsSet);
}

// A completion belongs to the edit that completed the task: editing a complete task later keeps it.
void StampEdit(Task& task, Stamper& stamper, const StoredRecord& stored)
{
    // The edit's status picks the fields, and the stored status decides whether an earlier
    // completion is kept. Stored open and now Complete passes false; stored Complete and still
    // Complete passes true. A task that is not Complete gets the last-edit fields instead.
    if (task.TaskStatus == TaskStatus::Complete)
        StampCompletion(task, stamper, stored.Status == static_cast<int>(TaskStatus::Complete));
    else
        stamper.Stamp(task.LastEdit, task.LastEditById, task.LastEditByEmail);
}

void StampNew(Task& task, Stamper& stamper, const StoredRecord& stored)
{
    // A new task gets its entry stamp in either case. One that is created already Complete gets a
    // completion stamp too, with nothing earlier to keep.
    StampEntry(task, stamper, stored);
    if (task.TaskStatus == TaskStatus::Complete)
        StampCompletion(task, stamper, false);
}

// Copies in both directions: the parent ids go from the sent task to the created one, and the new
// id comes back, so whoever holds the sent task sees its server id.
void Adopt(Task& sent, Task& created)
{
    created.SubSystemId = sent.SubSystemId;
    created.ProjectId = sent.ProjectId;
    created.SystemId = sent.SystemId;
    sent.Id = created.Id;
}

// Each route ties together the parent id member, the action name, the argument name and the
// message for a bad parent id. These must agree, since AddTaskAsync takes all of them from the one
// route.
const ParentRoute<Task> ToProject{&Task::ProjectId, "AddToProject", "projectId", "Invalid ProjectId."};
const ParentRoute<Task> ToSystem{&Task::SystemId, "AddToSystem", "systemId", "Invalid SystemId."};
const ParentRoute<Task> ToSubSystem{&Task::SubSystemId, "AddToSubSystem", "subSystemId", "Invalid SubSystemId."};

} // namespace

TasksClient::TasksClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                         HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::TasksApi, localService, http)
{
}

Async<bool> TasksClient::UpdateAsync(std::shared_ptr<Task> editTask, bool syncing)
{
    if (!editTask)
        throw ArgumentError("editTask", "Cannot edit a null task.");
    co_return co_await WriteAsync<Task, bool>({
        .Items = {editTask},
        .Syncing = syncing,
        .Own = IdLink<Task>{RecordKind::Task, &Task::Id},
        .Stamp = &StampEdit,
        .Send = PutRecord<Task>("{0}/UpdateTask/{1}"),
        .Store = StoreWith(&ILocalService::UpdateTaskAsync),
        .FailureText = "Error updating a task.",
    });
}

Async<std::shared_ptr<Task>> TasksClient::AddToProjectAsync(std::shared_ptr<Task> newTask, int projectId, bool syncing)
{
    return AddTaskAsync(std::move(newTask), projectId, ToProject, syncing);
}

Async<std::shared_ptr<Task>> TasksClient::AddToSystemAsync(std::shared_ptr<Task> newTask, int systemId, bool syncing)
{
    return AddTaskAsync(std::move(newTask), systemId, ToSystem, syncing);
}

Async<std::shared_ptr<Task>> TasksClient::AddToSubSystemAsync(std::shared_ptr<Task> newTask, int subSystemId,
                                                              bool syncing)
{
    return AddTaskAsync(std::move(newTask), subSystemId, ToSubSystem, syncing);
}

Async<std::shared_ptr<Task>> TasksClient::AddTaskAsync(std::shared_ptr<Task> newTask, int parentId,
                                                       ParentRoute<Task> route, bool syncing)
{
    // The parent is set before the write is described, so stamping, sending and storing all see a
    // task that is already placed.
    PlaceUnder(newTask.get(), "newTask", "Cannot create with a null task.", parentId, route);
    // No Own key is given, because a new task has no id yet by which other writes could name it.
    // StampWhenSyncing is set here but not in UpdateAsync.
    co_return co_await WriteAsync<Task, std::shared_ptr<Task>>({
        .Items = {newTask},
        .Syncing = syncing,
        .Stamp = &StampNew,
        .StampWhenSyncing = true,
        .Send = PostRecord(route.Action, route.Member, &Adopt),
        .Store = StoreWith(&ILocalService::AddTaskAsync),
        .FailureText = "Error adding a new task.",
    });
}

Async<QString> TasksClient::GetTaskHierarchyAsync(int taskId)
{
    return LocalService().GetTaskHierarchyAsync(taskId);
}

} // namespace Vontarel::Client
