/*
 * Starts the async work from plain handlers and logs what it throws.
 */
#include "Views/Shell/LoginPage.h"

#include "App/AppContext.h"
#include "Logging/Logger.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Shell {

namespace {

void LogFailure(const std::exception& failure)
{
    Logger::Error(failure, "Error signing in.");
}

} // namespace

LoginPage::LoginPage(QQuickItem* parent)
    : Page(parent)
{
    auto& context = App::AppContext::Current();
    _viewModel = new ViewModels::Shell::LoginViewModel(context.Facade(), context.Tokens(), context.SignIn(),
                                                       context.Usage(), this);
}

void LoginPage::Appearing()
{
    SafeFireAndForget(App::AppContext::Current().SignIn().ClearAuthInfo(), LogFailure);
}

void LoginPage::loginButtonClicked()
{
    SafeFireAndForget(SignInAsync(), LogFailure);
}

Async<> LoginPage::SignInAsync()
{
    // The page can go while the sign-in runs, so these are taken first.
    const QPointer<LoginPage> self(this);
    auto& navigator = Navigator();
    const App::PageHandle handle = Handle();
    if (!co_await _viewModel->SignInAsync())
        co_return;
    SignedIn();
    // A page that is gone must not navigate: PageStack::Replace pushes the new page when it finds
    // no such handle.
    if (self)
        navigator.Replace(handle, App::Pages::ProjectList);
}

void LoginPage::forgotPasswordClicked()
{
    // The map key must match the userName property of PasswordRecoveryPage; MakePage only logs an
    // unknown input.
    if (_viewModel->ButtonsEnabled())
        Navigator().PushModal(App::Pages::PasswordRecovery, {{"userName", _viewModel->UserName()}});
}

} // namespace Vontarel::Views::Shell
