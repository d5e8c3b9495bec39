#include "ViewModels/Projects/ProjectViewModel.h"

#include "Models/Roles.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

using Resx::AppResources;

ProjectViewModel::ProjectViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                                   QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _records(std::move(records))
    , _showsSystems(screen.Role() != Models::Roles::Guest)
{
    const auto& project = *_records->Project();
    SetNavBarTitle(project.ProjectName);
    screen.Project.SetProjectTimeZone(project.ProjectTimeZone);
}

ProjectViewModel::~ProjectViewModel() = default;

QString ProjectViewModel::SystemsTitle()
{
    return AppResources::TitleSystems();
}

QString ProjectViewModel::WorkTitle()
{
    return AppResources::TitleWork();
}

QString ProjectViewModel::IssuesTitle()
{
    return AppResources::TitleIssues();
}

} // namespace Vontarel::ViewModels
