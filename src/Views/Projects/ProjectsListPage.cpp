/*
 * Forwards what the layout reports to the view model and starts its async work without waiting;
 * LogFailure takes whatever those tasks throw.
 */
#include "Views/Projects/ProjectsListPage.h"

#include "Logging/Logger.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Projects {

namespace {

void LogFailure(const std::exception& failure)
{
    Logger::Error(failure, "Error on the project list.");
}

} // namespace

ProjectsListPage::ProjectsListPage(QQuickItem* parent)
    : Page(parent)
    , _viewModel(new ViewModels::ProjectsListViewModel(Shell::Screen(), this))
{
}

void ProjectsListPage::Appearing()
{
    SafeFireAndForget(_viewModel->AppearedAsync(), LogFailure);
}

void ProjectsListPage::searchTextChanged(const QString& text)
{
    _viewModel->Search(text);
}

void ProjectsListPage::itemTapped(ViewModels::ProjectSummaryViewModel* row)
{
    SafeFireAndForget(_viewModel->OpenAsync(row), LogFailure);
}

void ProjectsListPage::syncClicked(int projectId)
{
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its frame while captures would go with the temporary lambda. The QPointer
    // skips a model already deleted.
    SafeFireAndForget(
        [](QPointer<ViewModels::ProjectsListViewModel> model, int id) -> Async<> {
            if (model)
                co_await model->SyncAsync(id);
        }(_viewModel, projectId),
        LogFailure);
}

} // namespace Vontarel::Views::Projects
