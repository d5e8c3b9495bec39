#pragma once
// What every view model behind a page works with: the app's services, the user's dialogs and the navigator.
// The shell builds one for the window; a test builds one over its own dialogs and navigator.
#include "App/DateFormatter.h"
#include "App/ICameraService.h"
#include "App/INavigator.h"
#include "App/IPhotoPickerService.h"
#include "App/ProjectState.h"
#include "App/SignInState.h"
#include "Client/ILocalService.h"
#include "Client/IVontarelClient.h"
#include "Messaging/MessageHub.h"
#include "ViewModels/Shared/Dialogs.h"

#include <QObject>

namespace Vontarel::ViewModels {

/// The server's refusal of the sign-in, as every screen reports it: one notice and one login page, however many
/// saves and loads are refused meanwhile, until the user has signed in again.
class SignInPrompt : public QObject
{
    Q_OBJECT

public:
    SignInPrompt(IDialogs& dialogs, App::INavigator& navigator, QObject* parent = nullptr);

    /// Ends when the notice and the login page are on screen, or at once when they are already.
    Async<> NotAuthorizedAsync();
    /// The shell calls it after each sign-in: rights are then read again, and a new refusal is reported anew.
    void SignedIn();

signals:
    void signedIn();

private:
    IDialogs& _dialogs;
    App::INavigator& _navigator;
    bool _showing = false;
    App::PageHandle _login = 0;
};

struct ScreenContext
{
    Client::IVontarelClient& Client;
    Client::ILocalService& Store;
    App::SignInState& SignIn;
    App::ProjectState& Project;
    const App::DateFormatter& Dates;
    Messaging::MessageHub& Hub;
    IDialogs& Dialogs;
    App::INavigator& Navigator;
    SignInPrompt& Prompt;
    App::ICameraService& Camera;
    App::IPhotoPickerService& Picker;

    /// The signed-in user's role now; a guest's, the most restricted, when nobody is signed in.
    QString Role() const;
    /// The open project's zone, the device's when it has none.
    QTimeZone ProjectZone() const;
};

} // namespace Vontarel::ViewModels
