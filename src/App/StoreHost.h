#pragma once

#include "App/OfflinePrompt.h"
#include "App/Preferences.h"
#include "App/ProjectState.h"
#include "App/SignInState.h"
#include "Messaging/MessageHub.h"
#include "Store/IStoreHost.h"

#include <memory>

/// What the store asks of the app: the sign-in, the open project and the offline prompt, which it shows until the
/// user answers No once. `IsOfflineShowing` holds while a prompt is on screen; one is shown at a time, and each
/// answer is announced as "DialogClosed".
namespace Vontarel::App {

class StoreHost : public Store::IStoreHost
{
public:
    StoreHost(SignInState& signIn, Preferences& preferences, ProjectState& project, Client::IVontarelClient& client,
              IOfflinePrompt& prompt, Messaging::MessageHub& hub);

    QString GetAuthToken() override;
    std::shared_ptr<Models::ApplicationUser> GetUserInfo() override;
    int ProjectId() override;
    void SetSyncedProjectId(int id) override;
    void ShowOfflinePrompt() override;
    Client::IVontarelClient& GetClient() override;

private:
    Async<> PromptAsync();

    SignInState& _signIn;
    Preferences& _preferences;
    ProjectState& _project;
    Client::IVontarelClient& _client;
    IOfflinePrompt& _prompt;
    Messaging::MessageHub& _hub;
    bool _prompting = false;
    /// Expires with this host, so that a prompt still on screen when the app shuts down touches nothing of it.
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

} // namespace Vontarel::App
