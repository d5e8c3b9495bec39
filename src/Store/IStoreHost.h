#pragma once

#include "Client/IVontarelClient.h"
#include "Models/Records.h"

#include <QString>

#include <memory>

/// What the store needs of the application around it, which lives above it: who is signed in, which project is
/// open, and the offline prompt. The shell implements it; tests implement it with plain values.
namespace Vontarel::Store {

class IStoreHost
{
public:
    virtual ~IStoreHost() = default;

    /// The signed-in user's token; an absent text when none is stored or it has expired.
    virtual QString GetAuthToken() = 0;
    /// The signed-in user; none when nobody is signed in.
    virtual std::shared_ptr<Models::ApplicationUser> GetUserInfo() = 0;
    /// The project being worked on; 0 when none is open.
    virtual int ProjectId() = 0;
    /// While a synchronisation pass syncs a project, it is the project being worked on; 0 ends that.
    virtual void SetSyncedProjectId(int id) = 0;
    /// Tells the user, with a Yes/No prompt, that the device is offline and that changes wait on it. Called
    /// after a change was queued and stored; the host shows nothing while the user has switched the prompt off,
    /// nor a second prompt while one is open.
    virtual void ShowOfflinePrompt() = 0;
    /// The client through which the synchronisation pass sends what waits.
    virtual Client::IVontarelClient& GetClient() = 0;
};

} // namespace Vontarel::Store
