/*
 * Collects the project's records and a system, makes the tab view model on the second of the two,
 * and adds the tabs at completion.
 */
#include "Views/Systems/SystemTabPage.h"

#include "Logging/Logger.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Systems {

SystemTabPage::SystemTabPage(QQuickItem* parent)
    : RecordTabPage(parent)
{
}

QVariant SystemTabPage::System() const
{
    return QVariant::fromValue(_system);
}

void SystemTabPage::SetSystem(const QVariant& system)
{
    if (_system)
        return;
    _system = system.value<std::shared_ptr<Models::System>>();
    InputsChanged();
}

void SystemTabPage::InputsChanged()
{
    if (!_viewModel && Records() && _system)
        _viewModel = new ViewModels::SystemTabViewModel(Shell::Screen(), Records(), _system, this);
}

void SystemTabPage::componentComplete()
{
    RecordTabPage::componentComplete();
    // Adding the tabs waits for completion because both inputs must be in to be passed on; if
    // either is missing, none is added.
    if (!_viewModel) {
        Logger::Error("The system tab page opened without its project or its system.");
        return;
    }
    // AddRecordTabs looks for the key "system" to choose the parent type, so it must keep this
    // spelling.
    AddRecordTabs(QStringLiteral("Systems/SystemDetailsPage"), {{"project", Project()}, {"system", System()}});
}

} // namespace Vontarel::Views::Systems
