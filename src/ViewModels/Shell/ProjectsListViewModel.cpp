/*
 * Hands the sign-in state and the message hub to BaseViewModel and adds just the title, set once
 * on construction.
 */
#include "ViewModels/Shell/ProjectsListViewModel.h"

#include "Resx/AppResources.h"

namespace Vontarel::ViewModels::Shell {

ProjectsListViewModel::ProjectsListViewModel(const App::SignInState& signIn, Messaging::MessageHub& hub,
                                             QObject* parent)
    : BaseViewModel(signIn, hub, parent)
{
    SetNavBarTitle(Resx::AppResources::PageTitleProjectsList());
}

} // namespace Vontarel::ViewModels::Shell
