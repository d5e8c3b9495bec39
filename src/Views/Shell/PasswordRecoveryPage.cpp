/*
 * Creates the view model; the userName input and the closing are handled in the header.
 */
#include "Views/Shell/PasswordRecoveryPage.h"

namespace Vontarel::Views::Shell {

PasswordRecoveryPage::PasswordRecoveryPage(QQuickItem* parent)
    : Page(parent)
    , _viewModel(new ViewModels::Shell::PasswordRecoveryViewModel({}, this))
{
}

} // namespace Vontarel::Views::Shell
