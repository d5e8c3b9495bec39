/*
 * Wires the typed clients to one HTTP client and one token provider, and decides when a session
 * may end.
 */
#include "Client/VontarelClient.h"

namespace Vontarel::Client {

// The clients receive *this while the object is still being built. _http, _writes and _token are
// declared ahead of them in the class, so they already exist by then; keep that order.
VontarelClient::VontarelClient(const IClientConfiguration& config, ILocalService& localService)
    : _identity(config, _http)
    , _companies(*this, config, localService, _http)
    , _files(*this, config, localService, _http)
    , _issues(*this, config, localService, _http)
    , _notes(*this, config, localService, _http)
    , _projects(*this, config, localService, _http)
    , _subSystems(*this, config, localService, _http)
    , _systemGroups(*this, config, localService, _http)
    , _systems(*this, config, localService, _http)
    , _tables(*this, config, localService, _http)
    , _tasks(*this, config, localService, _http)
    , _users(*this, config, localService, _http)
{
}

VontarelClient::~VontarelClient() = default;

Async<bool> VontarelClient::SettleAsync(std::chrono::milliseconds patience)
{
    // Running writes must end before the count is taken, since a write may still change what
    // waits.
    if (!co_await _writes.SettledAsync(patience))
        co_return false;
    // A count that cannot be read may hide what waits: the session does not end on it.
    const std::optional<int> waiting = _projects.CountUnsyncedChanges();
    co_return waiting == 0;
}

Async<> VontarelClient::Login(UserCredentials credentials)
{
    // The token is assigned only after the sign-in succeeds; if it throws, the previous token
    // stays.
    _token = co_await _identity.Login(std::move(credentials));
}

Async<> VontarelClient::Logout()
{
    throw Error("Logout is not implemented: the shell signs out by forgetting the stored sign-in.");
    co_return;
}

} // namespace Vontarel::Client
