#include "Client/TasksClient.h"

#include "Client/Constants.h"

namespace Vontarel::Client {
namespace {

using Models::Task;

void StampCompletion(Task& task, Stamper& stamper, bool keepWhatIsSet)
{
    stamper.Stamp(task.DateCompleted, task.MarkedCompleteById, task.MarkedCompleteByEmail, keepWhatIsSet);
}

// A completion belongs to the edit that completed the task: editing a complete task later keeps it.
void StampEdit(Task& task, Stamper& stamper, const StoredRecord& stored)
{
    if (task.TaskStatus == TaskStatus::Complete)
        StampCompletion(task, stamper, stored.Status == static_cast<int>(TaskStatus::Complete));
    else
        stamper.Stamp(task.LastEdit, task.LastEditById, task.LastEditByEmail);
}

void StampNew(Task& task, Stamper& stamper, const StoredRecord&)
{
    stamper.Stamp(task.EnteredDate, task.EnteredById, task.EnteredByEmail);
    if (task.TaskStatus == TaskStatus::Complete)
        StampCompletion(task, stamper, false);
}

void Adopt(Task& sent, Task& created)
{
    created.SubSystemId = sent.SubSystemId;
    created.ProjectId = sent.ProjectId;
    created.SystemId = sent.SystemId;
    sent.Id = created.Id;
}

void CheckNew(const std::shared_ptr<Task>& newTask, int parentId, const char* parameter, const char* message)
{
    if (!newTask)
        throw ArgumentError("newTask", "Cannot create with a null task.");
    if (parentId < 1)
        throw ArgumentError(parameter, message);
}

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
        .Item = editTask,
        .Syncing = syncing,
        .Own = IdLink<Task>{RecordKind::Task, &Task::Id},
        .Stamp = &StampEdit,
        .Send = PutRecord("{0}/UpdateTask/{1}", editTask),
        .Store = StoreWith(&ILocalService::UpdateTaskAsync, editTask),
        .FailureText = "Error updating a task.",
    });
}

Async<std::shared_ptr<Task>> TasksClient::AddToProjectAsync(std::shared_ptr<Task> newTask, int projectId, bool syncing)
{
    CheckNew(newTask, projectId, "projectId", "Invalid ProjectId.");
    newTask->ProjectId = projectId;
    co_return co_await AddTaskAsync(newTask, "AddToProject", &Task::ProjectId, syncing);
}

Async<std::shared_ptr<Task>> TasksClient::AddToSystemAsync(std::shared_ptr<Task> newTask, int systemId, bool syncing)
{
    CheckNew(newTask, systemId, "systemId", "Invalid SystemId.");
    newTask->SystemId = systemId;
    co_return co_await AddTaskAsync(newTask, "AddToSystem", &Task::SystemId, syncing);
}

Async<std::shared_ptr<Task>> TasksClient::AddToSubSystemAsync(std::shared_ptr<Task> newTask, int subSystemId,
                                                              bool syncing)
{
    CheckNew(newTask, subSystemId, "subSystemId", "Invalid SubSystemId.");
    newTask->SubSystemId = subSystemId;
    co_return co_await AddTaskAsync(newTask, "AddToSubSystem", &Task::SubSystemId, syncing);
}

Async<std::shared_ptr<Task>> TasksClient::AddTaskAsync(std::shared_ptr<Task> newTask, QString action,
                                                       int Task::* parent, bool syncing)
{
    co_return co_await WriteAsync<Task, std::shared_ptr<Task>>({
        .Item = newTask,
        .Syncing = syncing,
        .Stamp = &StampNew,
        .StampWhenSyncing = true,
        .Send = PostRecord(action, parent, newTask, &Adopt),
        .Store = StoreWith(&ILocalService::AddTaskAsync, newTask),
        .FailureText = "Error adding a new task.",
    });
}

Async<QString> TasksClient::GetTaskHierarchyAsync(int taskId)
{
    return LocalService().GetTaskHierarchyAsync(taskId);
}

} // namespace Vontarel::Client
