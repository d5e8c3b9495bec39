#pragma once

// What the view models of the window's pages work with: the app's services, the window's popups as the user's
// dialogs, its pages, and the one notice of a refused sign-in. The head makes one while its window stands.

#include "App/AppContext.h"
#include "ViewModels/Shared/ScreenContext.h"

namespace Vontarel::Controls {
class PopupStack;
}

namespace Vontarel::Views::Shell {

/// The user's dialogs as the window's popups. Each editor ends with the user's answer once it has closed.
class PopupDialogs : public ViewModels::IDialogs
{
public:
    explicit PopupDialogs(Controls::PopupStack& popups);

    std::unique_ptr<ViewModels::IBusy> ShowBusy(const QString& title, const QString& label) override;
    Async<> ShowMessageAsync(QString message, QString title, std::function<void()> closed, QString button) override;
    Async<> ShowPictureAsync(QString path) override;
    Async<std::optional<Controls::TextChangedEventArgs>> EditTextAsync(QString text, QString title,
                                                                       QString label) override;
    Async<std::optional<Controls::DoubleChangedEventArgs>> EditNumberAsync(double value, QString title,
                                                                           QString label) override;
    Async<std::optional<Controls::DateChangedEventArgs>> EditDateAsync(Models::DateTime date, QString title,
                                                                       QString label, QTimeZone zone) override;
    Async<std::optional<Controls::PicklistChangedEventArgs>> PickAsync(QString value, QStringList items, QString title,
                                                                       QString label) override;
    Async<std::optional<Controls::PicklistChangedEventArgs>>
    PickOrNewAsync(QString value, QStringList items, QString title, QString label, QString newItemLabel) override;

private:
    QPointer<Controls::PopupStack> _popups;
};

class WindowScreen
{
public:
    WindowScreen(App::AppContext& context, Controls::PopupStack& popups, App::INavigator& navigator);

    ViewModels::ScreenContext Context();
    ViewModels::SignInPrompt& Prompt() { return _prompt; }

private:
    App::AppContext& _context;
    App::INavigator& _navigator;
    PopupDialogs _dialogs;
    ViewModels::SignInPrompt _prompt;
};

/// The head sets it while its window stands.
void SetScreen(WindowScreen* screen);
/// What a page gives its view models. Fails while no window stands.
ViewModels::ScreenContext Screen();
/// Called after each sign-in: a later refusal is reported anew.
void SignedIn();

} // namespace Vontarel::Views::Shell
