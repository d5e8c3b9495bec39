/*
 * Hands the opened links to the view model and shows the error text it may return.
 */
#include "Views/Shell/AboutPage.h"

#include "App/AppContext.h"
#include "Resx/AppResources.h"

#include <QCoreApplication>

namespace Vontarel::Views::Shell {

AboutPage::AboutPage(QQuickItem* parent)
    : Page(parent)
    , _viewModel(new ViewModels::Shell::AboutViewModel(App::AppContext::Current().Launcher(),
                                                       QCoreApplication::applicationVersion(), this))
{
}

void AboutPage::Open(ViewModels::Shell::AboutViewModel::Link link)
{
    // An empty result means there is nothing to report; otherwise its text goes into the message
    // box.
    if (const auto error = _viewModel->Open(link))
        ShowMessage(*error, Resx::AppResources::TitleError());
}

} // namespace Vontarel::Views::Shell
