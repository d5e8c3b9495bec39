#pragma once

// The sign-in page. Each time it comes on screen it forgets the stored sign-in; a sign-in puts the project list in
// its place, and the pages beneath it stay.

#include "ViewModels/Shell/LoginViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Shell {

class LoginPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::Shell::LoginViewModel* viewModel READ ViewModel CONSTANT)

public:
    explicit LoginPage(QQuickItem* parent = nullptr);

    ViewModels::Shell::LoginViewModel* ViewModel() const { return _viewModel; }
    void Appearing() override;

    /// The login button and Enter in the password.
    Q_INVOKABLE void loginButtonClicked();
    Q_INVOKABLE void forgotPasswordClicked();

private:
    Async<> SignInAsync();

    ViewModels::Shell::LoginViewModel* _viewModel;
};

} // namespace Vontarel::Views::Shell
