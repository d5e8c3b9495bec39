#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// Reads the project list and whole projects from the server, and gives the screens what the store keeps of them.
class ProjectsClient : public ClientBase<Models::Project>
{
public:
    ProjectsClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                   HttpClient& http);

    /// The server's list; the stored projects while the server cannot be reached or fails.
    Async<QList<std::shared_ptr<Models::ProjectSummary>>> GetProjectListAsync();
    /// The whole project from the server; none when it cannot be reached or fails.
    Async<std::shared_ptr<Models::Project>> GetProjectAsync(int id);

    Async<std::shared_ptr<Models::Project>> GetLocalProjectAsync(int id);
    Async<QList<std::shared_ptr<Models::ProjectSummary>>> GetLocalProjectListAsync(bool onlyUnsynced);
    Async<> StoreForLocalUseAsync(std::shared_ptr<Models::Project> project);
    Async<bool> SyncChangesWithServerAsync();
    /// Categories and priorities are the project's own on this device; the server never hears of them.
    Async<> AddNewIssueCategoryAsync(int projectId, QString newCategory);
    Async<> AddNewIssuePriorityAsync(int projectId, QString newPrioirty);
    int GetUnsyncedChangeCount();
    std::optional<int> CountUnsyncedChanges();
    int GetPendingSyncCount(int id);
};

} // namespace Vontarel::Client
