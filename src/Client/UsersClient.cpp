/*
 * Fetches the current user after a connection check, and builds the client for system groups,
 * which adds only its constructor here.
 */
#include "Client/UsersClient.h"

#include "Client/Constants.h"

namespace Vontarel::Client {

UsersClient::UsersClient(ITokenProvider& tokenProvider, const IClientConfiguration& config, ILocalService& localService,
                         HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::UsersApi, localService, http)
{
}

Async<std::shared_ptr<Models::ApplicationUser>> UsersClient::GetUserInfoAsync()
{
    // The status is settled before any other request: lack of authorisation throws, while a server
    // that is down yields a null user.
    const ConnectionStatus status = co_await CheckConnectionAsync();
    if (status == ConnectionStatus::NotAauthorized)
        throw ApiNotAuthorizedException();
    if (status == ConnectionStatus::Down)
        co_return std::shared_ptr<Models::ApplicationUser>();
    // Awaited before the read, so an exception from it means the user is not fetched.
    co_await UpdateUserLastActivityAsync();
    co_return Json::Read<Models::ApplicationUser>(co_await GetAsync(api + "/GetCurrentUser"));
}

SystemGroupsClient::SystemGroupsClient(ITokenProvider& tokenProvider, const IClientConfiguration& config,
                                       ILocalService& localService, HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::SystemGroupsApi, localService, http)
{
}

} // namespace Vontarel::Client
