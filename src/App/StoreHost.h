#pragma once

#include "App/OfflinePrompt.h"
#include "App/Preferences.h"
#include "App/ProjectState.h"
#include "App/SignInState.h"
#include "Store/IStoreHost.h"

/// What the store asks of the app: the sign-in, the open project and the offline prompt, which it shows until the
/// user answers No once. `IsOfflineShowing` holds while a prompt is open.
namespace Vontarel::App {

class StoreHost : public Store::IStoreHost
{
public:
    StoreHost(SignInState& signIn, Preferences& preferences, ProjectState& project, Client::IVontarelClient& client,
              IOfflinePrompt& prompt);

    QString GetAuthToken() override;
    std::shared_ptr<Models::ApplicationUser> GetUserInfo() override;
    int ProjectId() override;
    void ShowOfflinePrompt() override;
    Client::IVontarelClient& GetClient() override;

private:
    Async<> PromptAsync();

    SignInState& _signIn;
    Preferences& _preferences;
    ProjectState& _project;
    Client::IVontarelClient& _client;
    IOfflinePrompt& _prompt;
    int _openPrompts = 0;
};

} // namespace Vontarel::App
