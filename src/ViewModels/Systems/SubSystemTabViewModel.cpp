#include "ViewModels/Systems/SubSystemTabViewModel.h"

#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

SubSystemTabViewModel::SubSystemTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                                             std::shared_ptr<Models::SubSystem> subSystem, QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _records(std::move(records))
    , _subSystem(std::move(subSystem))
{
    SetNavBarTitle(_subSystem->SubItemName);
    // The records have already taken a copy's values into the project's own record by the time they announce it.
    connect(_records.get(), &ProjectRecords::subSystemChanged, this,
            [this](const std::shared_ptr<Models::SubSystem>& changed) {
                if (changed == _subSystem)
                    SetNavBarTitle(_subSystem->SubItemName);
            });
}

SubSystemTabViewModel::~SubSystemTabViewModel() = default;

} // namespace Vontarel::ViewModels
