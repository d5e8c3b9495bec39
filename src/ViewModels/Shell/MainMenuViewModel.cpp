#include "ViewModels/Shell/MainMenuViewModel.h"

#include "Client/ClientBase.h"
#include "Helpers/MirelFont.h"
#include "Logging/Logger.h"
#include "Resx/AppResources.h"

namespace Vontarel::ViewModels::Shell {

using Helpers::MirelFont;
using Resx::AppResources;

MainMenuViewModel::MainMenuViewModel(App::SignInState& signIn, Client::IVontarelClient& client,
                                     App::INavigator& navigator, App::ILauncher& launcher, QObject* parent)
    : ObservableObject(parent)
    , _signIn(signIn)
    , _client(client)
    , _navigator(navigator)
    , _launcher(launcher)
    // In the order of Entry.
    , _entries{
          {AppResources::MenuItemLoadProjects(), MirelFont::ReloadProjects(), false},
          {AppResources::MenuItemAbout(), MirelFont::About(), true},
          {AppResources::MenuItemLogout(), MirelFont::Logout(), false},
          {AppResources::MenuItemEmailLogs(), MirelFont::Send(), false},
          {AppResources::MenuItemVisitWebsite(), MirelFont::ExternalLink(), false},
      }
{
}

QVariantList MainMenuViewModel::MainMenuEntries() const
{
    QVariantList entries;
    for (const MenuEntry& entry : _entries)
        entries.append(QVariant::fromValue(entry));
    return entries;
}

QUrl MainMenuViewModel::WebPortalLogin()
{
    QUrl portal(AppResources::TextWebAddress());
    portal.setPath(QStringLiteral("/Account/Login"));
    return portal;
}

Async<MainMenuViewModel::Outcome> MainMenuViewModel::SelectAsync(int index)
{
    if (index < 0 || index >= _entries.size())
        co_return Outcome::Done;
    Logger::Info("User clicked {0} on the menu.", _entries[index].Name);
    switch (static_cast<Entry>(index)) {
    case Entry::LoadProjects:
        // After a log-out the facade holds nobody, and the project list would only ask the server in vain.
        _navigator.Reset(_client.CurrentUser() ? App::Pages::ProjectList : App::Pages::Login);
        co_return Outcome::Done;
    case Entry::About:
        _navigator.PushModal(App::Pages::About);
        co_return Outcome::Done;
    case Entry::Logout:
        co_return co_await LogoutAsync();
    case Entry::EmailLogs:
        co_return Outcome::AskForLogExplanation;
    case Entry::VisitWebsite:
        co_return _launcher.TryOpen(WebPortalLogin()) ? Outcome::Done : Outcome::PortalNotOpened;
    }
    co_return Outcome::Done;
}

bool MainMenuViewModel::LogoutWaitsForWrites() const
{
    return _client.Writes().RunningCount() > 0;
}

Async<MainMenuViewModel::Outcome> MainMenuViewModel::LogoutAsync()
{
    // Waiting changes go out under the token of whoever is signed in, and must not go under the next user's. A
    // write still on its way would end under nobody's token, or queued after the guard has looked: so the writes
    // in flight end first, under this user's token, and the guard looks at what they left.
    auto& navigator = _navigator;
    auto& signIn = _signIn;
    if (!co_await _client.SettleAsync(Client::LongestWrite))
        co_return Outcome::LogoutRefused;
    co_await signIn.ClearAuthInfo();
    navigator.Reset(App::Pages::Login);
    co_return Outcome::Done;
}

} // namespace Vontarel::ViewModels::Shell
