/*
 * Turns any number of refused sign-ins into one notice and one login page, and works out the role
 * and time zone that screens ask for. The flag raised by the first refusal holds back later ones
 * until SignedIn lowers it.
 */
#include "ViewModels/Shared/ScreenContext.h"

#include "App/TimeZoneNameConversion.h"
#include "Resx/AppResources.h"

#include <QPointer>

namespace Vontarel::ViewModels {

using Resx::AppResources;

SignInPrompt::SignInPrompt(IDialogs& dialogs, App::INavigator& navigator, QObject* parent)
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
    // The prompt may be destroyed while the notice is open, so members are read afterwards only if
    // this pointer still holds.
    QPointer self(this);
    co_await _dialogs.ShowMessageAsync(AppResources::LabelNotAuthorized(), AppResources::TitleNotAuthorized());
    // A sign-in from the menu may have opened the login page meanwhile: one is enough.
    if (self && !_navigator.IsOpen(_login))
        _login = _navigator.Reset(App::Pages::Login);
}

void SignInPrompt::SignedIn()
{
    // Lowered before the signal, so that a handler whose load is refused again gets a new notice.
    _showing = false;
    emit signedIn();
}

QString ScreenContext::Role() const
{
    return SignIn.CurrentRole();
}

QTimeZone ScreenContext::ProjectZone() const
{
    return App::TimeZoneNameConversion::GetTimeZoneInfo(Project.ProjectTimeZone());
}

} // namespace Vontarel::ViewModels
