#include "App/StoreHost.h"

#include "Logging/Logger.h"

#include <QScopeGuard>

namespace Vontarel::App {

StoreHost::StoreHost(SignInState& signIn, Preferences& preferences, ProjectState& project,
                     Client::IVontarelClient& client, IOfflinePrompt& prompt)
    : _signIn(signIn)
    , _preferences(preferences)
    , _project(project)
    , _client(client)
    , _prompt(prompt)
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

void StoreHost::ShowOfflinePrompt()
{
    if (_preferences.ShowErrorDialog())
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
    ++_openPrompts;
    _project.SetIsOfflineShowing(true);
    const auto closed = qScopeGuard([this] { _project.SetIsOfflineShowing(--_openPrompts > 0); });
    if (!co_await _prompt.ShowAsync())
        _preferences.SetShowErrorDialog(false);
}

} // namespace Vontarel::App
