#pragma once

// Asks for the user name to send a reset link to. The service has no route for that, so both the send button and
// the close icon only close the page.

#include "ViewModels/Shell/PasswordRecoveryViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Shell {

class PasswordRecoveryPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::Shell::PasswordRecoveryViewModel* viewModel READ ViewModel CONSTANT)
    /// The input: the name typed on the login page.
    Q_PROPERTY(QString userName WRITE SetUserName READ UserName)

public:
    explicit PasswordRecoveryPage(QQuickItem* parent = nullptr);

    ViewModels::Shell::PasswordRecoveryViewModel* ViewModel() const { return _viewModel; }
    QString UserName() const { return _viewModel->UserName(); }
    void SetUserName(const QString& userName) { _viewModel->SetUserName(userName); }

    Q_INVOKABLE void closeButtonClicked() { CloseSelf(); }

private:
    ViewModels::Shell::PasswordRecoveryViewModel* _viewModel;
};

} // namespace Vontarel::Views::Shell
