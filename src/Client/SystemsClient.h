#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// Updates systems and their custom properties.
class SystemsClient : public ClientBase<Models::System>
{
public:
    SystemsClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                  HttpClient& http);

    Async<bool> UpdateAsync(std::shared_ptr<Models::System> editSystem, bool syncing);
    Async<bool> UpdatePropertyAsync(std::shared_ptr<Models::SystemProperty> editProperty, bool syncing);
    /// The stored system's place in the project.
    Async<QString> GetSystemHierarchyAsync(int systemId);
};

} // namespace Vontarel::Client
