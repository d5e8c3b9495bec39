#include "Views/Projects/ProjectTabPage.h"

#include "Converters/RoleConverters.h"
#include "Logging/Logger.h"
#include "ViewModels/Shared/ProjectRecords.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Projects {

ProjectTabPage::ProjectTabPage(QQuickItem* parent)
    : TabbedPage(parent)
{
}

QVariant ProjectTabPage::Project() const
{
    return QVariant::fromValue(_records);
}

void ProjectTabPage::SetProject(const QVariant& project)
{
    // Inputs come before the layout's bindings, which read the view model.
    if (_viewModel)
        return;
    _records = project.value<std::shared_ptr<ViewModels::ProjectRecords>>();
    if (_records)
        _viewModel = new ViewModels::ProjectViewModel(Shell::Screen(), _records, this);
}

void ProjectTabPage::componentComplete()
{
    TabbedPage::componentComplete();
    if (!_viewModel) {
        Logger::Error("The project tab page opened without a project.");
        return;
    }
    // The view model has made the project's zone the one every tab shows dates in.
    const QVariantMap project{{"project", Project()}};
    if (_viewModel->ShowsSystems())
        AddTab(App::Pages::SystemsTree, project);
    const QVariantMap parent{{"project", Project()}, {"parentType", int(Converters::ParentEntityType::Project)}};
    AddTab(App::Pages::WorkItems, parent);
    AddTab(App::Pages::IssueList, parent);
}

} // namespace Vontarel::Views::Projects
