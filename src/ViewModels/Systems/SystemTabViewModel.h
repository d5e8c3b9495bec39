#pragma once
// The header of a system's tab page: the system's name and the badge of waiting changes. The name follows the
// system's own record only; a message about another system leaves it as it is.
#include "App/BaseViewModel.h"
#include "ViewModels/Shared/ScreenContext.h"

#include <QtQmlIntegration>

#include <memory>

namespace Vontarel::ViewModels {

class ProjectRecords;

class SystemTabViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the system tab page")

public:
    SystemTabViewModel(const ScreenContext& screen, std::shared_ptr<ProjectRecords> records,
                       std::shared_ptr<Models::System> system, QObject* parent = nullptr);
    ~SystemTabViewModel() override;

    const std::shared_ptr<ProjectRecords>& Records() const { return _records; }
    const std::shared_ptr<Models::System>& System() const { return _system; }

private:
    std::shared_ptr<ProjectRecords> _records;
    std::shared_ptr<Models::System> _system;
};

} // namespace Vontarel::ViewModels
