#pragma once

#include "App/IUsageReporter.h"
#include "App/ObservableObject.h"
#include "App/SignInState.h"

#include <QQmlEngine>

/// The sign-in form: what was typed, whether the notice shows and what it says, and whether the buttons take a
/// press. A sign-in without a password is named on the page and sends nothing. A sign-in either ends with token, user
/// and companies kept for the next start and in the facade, or with nobody signed in at all: a sign-in that failed
/// half-way leaves no token behind that a restart would take up.
///
/// The notice blames the user name or password only when the identity server refused them; for everything else,
/// no answer, a certificate refused, a service that is down, it says the server could not be reached, so that
/// nobody resets a good password for a bad connection.
namespace Vontarel::ViewModels::Shell {

class LoginViewModel : public App::ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page.")
    Q_PROPERTY(QString UserName READ UserName WRITE SetUserName NOTIFY UserNameChanged)
    Q_PROPERTY(QString Password READ Password WRITE SetPassword NOTIFY PasswordChanged)
    Q_PROPERTY(bool ErrorNoticeVisible READ ErrorNoticeVisible NOTIFY ErrorNoticeVisibleChanged)
    Q_PROPERTY(QString ErrorNotice READ ErrorNotice NOTIFY ErrorNoticeChanged)
    Q_PROPERTY(bool ButtonsEnabled READ ButtonsEnabled NOTIFY ButtonsEnabledChanged)

public:
    LoginViewModel(Client::IVontarelClient& client, Client::ITokenProvider& tokens, App::SignInState& signIn,
                   App::IUsageReporter& usage, QObject* parent = nullptr);

    QString UserName() const { return _userName; }
    bool SetUserName(QString userName);
    QString Password() const { return _password; }
    bool SetPassword(QString password);
    bool ErrorNoticeVisible() const { return _errorNoticeVisible; }
    bool SetErrorNoticeVisible(bool visible);
    QString ErrorNotice() const { return _errorNotice; }
    bool ButtonsEnabled() const { return _buttonsEnabled; }
    bool SetButtonsEnabled(bool enabled);

    /// True when signed in; the page then makes way for the project list. False shows the notice again and
    /// enables the buttons. A press while one runs does nothing and yields false, and so does one without a
    /// password, which the notice then asks for.
    Async<bool> SignInAsync();

signals:
    void UserNameChanged();
    void PasswordChanged();
    void ErrorNoticeVisibleChanged();
    void ErrorNoticeChanged();
    void ButtonsEnabledChanged();

private:
    void ShowNotice(QString notice);

    Client::IVontarelClient& _client;
    Client::ITokenProvider& _tokens;
    App::SignInState& _signIn;
    App::IUsageReporter& _usage;
    QString _userName;
    QString _password;
    bool _errorNoticeVisible = false;
    QString _errorNotice;
    bool _buttonsEnabled = false;
};

} // namespace Vontarel::ViewModels::Shell
