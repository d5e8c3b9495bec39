/*
 * Takes the page's title and time zone from the opened project and settles from the user's role
 * whether the systems tab is there.
 */
#include "ViewModels/Projects/ProjectViewModel.h"

#include "Models/Roles.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

ProjectViewModel::ProjectViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                                   QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _records(std::move(records))
    , _showsSystems(screen.Role() != Models::Roles::Guest)
{
    // The records and their project must both be present here.
    const auto& project = *_records->Project();
    SetNavBarTitle(project.ProjectName);
    screen.Project.SetProjectTimeZone(project.ProjectTimeZone);
}

ProjectViewModel::~ProjectViewModel() = default;

} // namespace Vontarel::ViewModels
