/*
 * Builds the view model from the sign-in and the hub of the app context.
 */
#include "Views/Shell/ProjectsListPage.h"

#include "App/AppContext.h"

namespace Vontarel::Views::Shell {

ProjectsListPage::ProjectsListPage(QQuickItem* parent)
    : Page(parent)
{
    auto& context = App::AppContext::Current();
    _viewModel = new ViewModels::Shell::ProjectsListViewModel(context.SignIn(), context.Hub(), this);
}

} // namespace Vontarel::Views::Shell
