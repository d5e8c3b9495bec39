#include "ViewModels/Shared/ScreenContext.h"

#include "App/TimeZoneNameConversion.h"
#include "Resx/AppResources.h"

namespace Vontarel::ViewModels {

using Resx::AppResources;

SignInPrompt::SignInPrompt(IDialogs& dialogs, INavigator& navigator, QObject* parent)
    : QObject(parent)
    , _dialogs(dialogs)
    , _navigator(navigator)
{
}

Async<> SignInPrompt::NotAuthorizedAsync()
{
    if (_showing)
        co_return;
    _showing = true;
    co_await _dialogs.ShowMessageAsync(AppResources::LabelNotAuthorized(), AppResources::TitleNotAuthorized());
    co_await _navigator.ShowLoginAsync();
}

void SignInPrompt::SignedIn()
{
    _showing = false;
    emit signedIn();
}

QString ScreenContext::Role() const
{
    const auto user = SignIn.GetUserInfo();
    return user ? user->Role : QString();
}

QTimeZone ScreenContext::ProjectZone() const
{
    return App::TimeZoneNameConversion::GetTimeZoneInfo(Project.ProjectTimeZone());
}

} // namespace Vontarel::ViewModels
