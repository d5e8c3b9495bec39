/*
 * Starts from the user name given to the constructor and routes each later one through
 * SetProperty, which is handed UserNameChanged to signal.
 */
#include "ViewModels/Shell/PasswordRecoveryViewModel.h"

namespace Vontarel::ViewModels::Shell {

PasswordRecoveryViewModel::PasswordRecoveryViewModel(QString userName, QObject* parent)
    : ObservableObject(parent)
    , _userName(std::move(userName))
{
}

bool PasswordRecoveryViewModel::SetUserName(QString userName)
{
    return SetProperty(_userName, std::move(userName), &PasswordRecoveryViewModel::UserNameChanged);
}

} // namespace Vontarel::ViewModels::Shell
