#include "App/StoreHost.h"

#include "Logging/Logger.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"

#include <QScopeGuard>

namespace Vontarel::App {

StoreHost::StoreHost(SignInState& signIn, Preferences& preferences, ProjectState& project,
                     Client::IVontarelClient& client, IOfflinePrompt& prompt, Messaging::MessageHub& hub)
    : _signIn(signIn)
    , _preferences(preferences)
    , _project(project)
    , _client(client)
    , _prompt(prompt)
    , _hub(hub)
{
}

QString StoreHost::GetAuthToken()
{
    const auto token = _signIn.GetAuthToken();
    return token ? token->AccessToken : QString();
}

std::shared_ptr<Models::ApplicationUser> StoreHost::GetUserInfo()
{
    return _signIn.GetUserInfo();
}

int StoreHost::ProjectId()
{
    return _project.ProjectId();
}

void StoreHost::SetSyncedProjectId(int id)
{
    _project.SetSyncedProjectId(id);
}

void StoreHost::ShowOfflinePrompt()
{
    // A prompt already on screen says all that a second one would.
    if (_preferences.ShowErrorDialog() && !_prompting)
        SafeFireAndForget(PromptAsync(), [](const std::exception& error) {
            Logger::Error(error, "Error showing the offline prompt.");
        });
}

Client::IVontarelClient& StoreHost::GetClient()
{
    return _client;
}

Async<> StoreHost::PromptAsync()
{
    _prompting = true;
    _project.SetIsOfflineShowing(true);
    const std::weak_ptr<int> alive = _alive;
    const auto closed = qScopeGuard([this, alive] {
        if (alive.expired())
            return;
        _prompting = false;
        _project.SetIsOfflineShowing(false);
        _hub.Send<Messaging::DialogClosedMessage>(Messaging::MessageIds::DialogClosed);
    });
    const bool showAgain = co_await _prompt.ShowAsync();
    if (!alive.expired() && !showAgain)
        _preferences.SetShowErrorDialog(false);
}

} // namespace Vontarel::App
