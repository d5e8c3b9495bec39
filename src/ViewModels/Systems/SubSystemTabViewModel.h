#pragma once
// The header of a sub-system's tab page: the sub-system's name and the badge of waiting changes. The name follows the
// sub-system's own record only; a message about another sub-system leaves it as it is.
#include "App/BaseViewModel.h"
#include "ViewModels/Shared/ScreenContext.h"

#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

class ProjectRecords;

class SubSystemTabViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the sub-system tab page")

public:
    SubSystemTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                          std::shared_ptr<Models::SubSystem> subSystem, QObject* parent = nullptr);
    ~SubSystemTabViewModel() override;

    const std::shared_ptr<ProjectRecords>& Records() const { return _records; }
    const std::shared_ptr<Models::SubSystem>& SubSystem() const { return _subSystem; }

private:
    std::shared_ptr<ProjectRecords> _records;
    std::shared_ptr<Models::SubSystem> _subSystem;
};

} // namespace Vontarel::ViewModels
