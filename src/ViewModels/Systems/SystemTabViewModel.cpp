#include "ViewModels/Systems/SystemTabViewModel.h"

#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

SystemTabViewModel::SystemTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                                       std::shared_ptr<Models::System> system, QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _records(std::move(records))
    , _system(std::move(system))
{
    SetNavBarTitle(_system->SystemName);
    // The records have already taken a copy's values into the project's own record by the time they announce it.
    connect(_records.get(), &ProjectRecords::systemChanged, this,
            [this](const std::shared_ptr<Models::System>& changed) {
                if (changed == _system)
                    SetNavBarTitle(_system->SystemName);
            });
}

SystemTabViewModel::~SystemTabViewModel() = default;

} // namespace Vontarel::ViewModels
