#include "ViewModels/Shell/LoginViewModel.h"

#include "Client/CompaniesClient.h"
#include "Client/HttpClient.h"
#include "Client/UsersClient.h"
#include "Resx/AppResources.h"

#include <QPointer>

namespace Vontarel::ViewModels::Shell {

LoginViewModel::LoginViewModel(Client::IVontarelClient& client, Client::ITokenProvider& tokens,
                               App::SignInState& signIn, App::IUsageReporter& usage, QObject* parent)
    : ObservableObject(parent)
    , _client(client)
    , _tokens(tokens)
    , _signIn(signIn)
    , _usage(usage)
{
    SetButtonsEnabled(true);
}

bool LoginViewModel::SetUserName(QString userName)
{
    return SetProperty(_userName, std::move(userName), &LoginViewModel::UserNameChanged);
}

bool LoginViewModel::SetPassword(QString password)
{
    return SetProperty(_password, std::move(password), &LoginViewModel::PasswordChanged);
}

bool LoginViewModel::SetErrorNoticeVisible(bool visible)
{
    return SetProperty(_errorNoticeVisible, visible, &LoginViewModel::ErrorNoticeVisibleChanged);
}

bool LoginViewModel::SetButtonsEnabled(bool enabled)
{
    return SetProperty(_buttonsEnabled, enabled, &LoginViewModel::ButtonsEnabledChanged);
}

void LoginViewModel::ShowNotice(QString notice)
{
    SetProperty(_errorNotice, std::move(notice), &LoginViewModel::ErrorNoticeChanged);
    SetErrorNoticeVisible(true);
}

Async<bool> LoginViewModel::SignInAsync()
{
    if (!_buttonsEnabled)
        co_return false;
    // The identity server would only refuse it, and a refusal names no field.
    if (_password.isEmpty()) {
        ShowNotice(Resx::AppResources::ErrorPasswordRequired());
        co_return false;
    }
    SetButtonsEnabled(false);
    SetErrorNoticeVisible(false);

    // The services outlive every page; this view model may not, so it is checked after each wait.
    const QPointer<LoginViewModel> self(this);
    auto& client = _client;
    auto& signIn = _signIn;
    auto& tokens = _tokens;
    auto& usage = _usage;
    bool signedIn = false;
    bool refused = false;
    try {
        try {
            co_await client.Login(Client::UserCredentials(_userName, _password));
        } catch (const Client::HttpError& failure) {
            // A complete answer that turns the request down; no answer at all has no status.
            refused = failure.Status() >= 400 && failure.Status() <= 499;
            throw;
        }
        const auto user = co_await client.Users().GetUserInfoAsync();
        // A service that cannot be reached gives no user; that is no fault to report.
        if (user) {
            co_await signIn.StoreAuthTokenAsync(tokens.GetToken());
            signIn.StoreUserInfo(user);
            client.SetCurrentUser(user);
            signIn.StoreUserAccountCompanies(
                co_await client.Companies().GetAccountCompaniesAsync(user->CompanyModelId));
            signedIn = true;
        }
    } catch (const std::exception& failure) {
        usage.ReportHandledError(failure);
    }
    if (!signedIn)
        co_await signIn.ClearAuthInfo();
    if (self && !signedIn) {
        ShowNotice(refused ? Resx::AppResources::LabelLoginFailed() : Resx::AppResources::ErrorServerUnreachable());
        SetButtonsEnabled(true);
    }
    co_return signedIn;
}

} // namespace Vontarel::ViewModels::Shell
