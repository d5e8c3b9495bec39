/*
 * Turns the project's records into a searchable tree of systems. SetProject builds the view model
 * from the first usable records and ties its two tap signals to navigation, handing the same
 * project on to the page that opens. Until that has happened there is no view model: search text
 * is dropped, and completing the component logs an error.
 */
#include "Views/Systems/SystemsTreeViewPage.h"

#include "Logging/Logger.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::Views::Systems {

SystemsTreeViewPage::SystemsTreeViewPage(QQuickItem* parent)
    : Page(parent)
{
    SetTitle(Resx::AppResources::TitleSystems());
}

QVariant SystemsTreeViewPage::Project() const
{
    return QVariant::fromValue(_records);
}

void SystemsTreeViewPage::SetProject(const QVariant& project)
{
    // Inputs come before the layout's bindings, which read the view model.
    if (_viewModel)
        return;
    // A variant that holds another type yields a null pointer here, so a wrong input leaves the
    // page as it was and a later write can still fill it.
    _records = project.value<std::shared_ptr<ViewModels::ProjectRecords>>();
    if (!_records)
        return;
    _viewModel = new ViewModels::SystemsTreeViewViewModel(_records, this);
    // With this page as the connection's context, Qt drops the lambda when the page goes, so its
    // captured pointer is not used afterwards.
    connect(_viewModel, &ViewModels::SystemsTreeViewViewModel::systemTapped, this,
            [this](const std::shared_ptr<Models::System>& system) {
                Shell::Navigator().Push(App::Pages::SystemTab,
                                        {{"project", Project()}, {"system", QVariant::fromValue(system)}});
            });
    connect(_viewModel, &ViewModels::SystemsTreeViewViewModel::subSystemTapped, this,
            [this](const std::shared_ptr<Models::SubSystem>& subSystem) {
                Shell::Navigator().Push(App::Pages::SubSystemTab,
                                        {{"project", Project()}, {"subSystem", QVariant::fromValue(subSystem)}});
            });
}

void SystemsTreeViewPage::componentComplete()
{
    Page::componentComplete();
    if (!_viewModel)
        Logger::Error("The systems tree opened without a project.");
}

void SystemsTreeViewPage::searchTextChanged(const QString& text)
{
    if (_viewModel)
        _viewModel->SetSearchText(text);
}

} // namespace Vontarel::Views::Systems
