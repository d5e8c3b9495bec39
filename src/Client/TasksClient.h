/*
 * Declares the task client: one update, and three ways to add a task that share a single private
 * path and differ in the kind of parent.
 */
#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// Creates and updates the work items of a project, system or sub-system.
class TasksClient : public ClientBase<Models::Task>
{
public:
    TasksClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                HttpClient& http);

    // Stamps the completion fields if the task is Complete, otherwise the last-edit fields.
    Async<bool> UpdateAsync(std::shared_ptr<Models::Task> editTask, bool syncing);
    // On success the server's id is also written into newTask, so the caller's object changes.
    Async<std::shared_ptr<Models::Task>> AddToProjectAsync(std::shared_ptr<Models::Task> newTask, int projectId,
                                                           bool syncing);
    Async<std::shared_ptr<Models::Task>> AddToSystemAsync(std::shared_ptr<Models::Task> newTask, int systemId,
                                                          bool syncing);
    Async<std::shared_ptr<Models::Task>> AddToSubSystemAsync(std::shared_ptr<Models::Task> newTask, int subSystemId,
                                                             bool syncing);
    /// The stored task's place in the project.
    Async<QString> GetTaskHierarchyAsync(int taskId);

private:
    // Does the work of the three add methods; parentId must be an id of the kind that route names.
    Async<std::shared_ptr<Models::Task>> AddTaskAsync(std::shared_ptr<Models::Task> newTask, int parentId,
                                                      ParentRoute<Models::Task> route, bool syncing);
};

} // namespace Vontarel::Client
