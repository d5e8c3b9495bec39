#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// Creates and updates issues; reads one back from the store.
class IssuesClient : public ClientBase<Models::Issue>
{
public:
    IssuesClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                 HttpClient& http);

    Async<bool> UpdateAsync(std::shared_ptr<Models::Issue> editIssue, bool syncing);
    Async<std::shared_ptr<Models::Issue>> AddToProjectAsync(std::shared_ptr<Models::Issue> newIssue, int projectId,
                                                            bool syncing);
    Async<std::shared_ptr<Models::Issue>> AddToSystemAsync(std::shared_ptr<Models::Issue> newIssue, int systemId,
                                                           bool syncing);
    Async<std::shared_ptr<Models::Issue>> AddToSubSystemAsync(std::shared_ptr<Models::Issue> newIssue, int subSystemId,
                                                              bool syncing);
    /// An issue of a task also names the task's own parent; at least one of the three must be given.
    Async<std::shared_ptr<Models::Issue>> AddToTaskAsync(std::shared_ptr<Models::Issue> newIssue, int taskId,
                                                         bool syncing, std::optional<int> subSystemId = {},
                                                         std::optional<int> projectId = {},
                                                         std::optional<int> systemId = {});
    /// The stored issue; the server is not asked.
    Async<std::shared_ptr<Models::Issue>> GetByIdAsync(int id);

private:
    Async<std::shared_ptr<Models::Issue>> AddIssueAsync(std::shared_ptr<Models::Issue> newIssue, int parentId,
                                                        ParentRoute<Models::Issue> route, bool syncing);
};

} // namespace Vontarel::Client
