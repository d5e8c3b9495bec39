#pragma once

#include "Core/Errors.h"
#include "Store/IStoreHost.h"

/// The application around the store, as plain values: whom the tests, the killed device and the benchmarks sign
/// in, which project is open, and how often the offline prompt was asked for.
namespace Vontarel::Testing {

class PlainHost : public Store::IStoreHost
{
public:
    QString Token = "token";
    std::shared_ptr<Models::ApplicationUser> User;
    int Project = 0;
    int Synced = 0; ///< the project a pass syncs now
    int Prompts = 0;
    Client::IVontarelClient* Client = nullptr;

    QString GetAuthToken() override { return Token; }
    std::shared_ptr<Models::ApplicationUser> GetUserInfo() override { return User; }
    int ProjectId() override { return Synced != 0 ? Synced : Project; }
    void SetSyncedProjectId(int id) override { Synced = id; }
    void ShowOfflinePrompt() override { ++Prompts; }
    Client::IVontarelClient& GetClient() override
    {
        if (!Client)
            throw Error("There is no client.");
        return *Client;
    }
};

} // namespace Vontarel::Testing
