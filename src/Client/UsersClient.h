#pragma once

#include "Client/ClientBase.h"

namespace Vontarel::Client {

/// The signed-in user's own record.
class UsersClient : public ClientBase<Models::ApplicationUser>
{
public:
    UsersClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                HttpClient& http);

    /// None while the server cannot be reached; a failed request reaches the caller.
    Async<std::shared_ptr<Models::ApplicationUser>> GetUserInfoAsync();
};

/// Groups of systems have no operations of their own yet.
class SystemGroupsClient : public ClientBase<Models::SystemGroup>
{
public:
    SystemGroupsClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                       HttpClient& http);
};

} // namespace Vontarel::Client
