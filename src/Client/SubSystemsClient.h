#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// Updates the parts of systems.
class SubSystemsClient : public ClientBase<Models::SubSystem>
{
public:
    SubSystemsClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                     HttpClient& http);

    Async<bool> UpdateAsync(std::shared_ptr<Models::SubSystem> editSubSystem, bool syncing);
    /// The stored sub-system's place in the project.
    Async<QString> GetSubSystemHierarchyAsync(int subSystemId);
};

} // namespace Vontarel::Client
