/*
 * Collects the project's records and a sub-system, makes the tab view model once it has both, and
 * adds the tabs when the component completes.
 */
#include "Views/Systems/SubSystemTabPage.h"

#include "Logging/Logger.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Systems {

SubSystemTabPage::SubSystemTabPage(QQuickItem* parent)
    : RecordTabPage(parent)
{
}

QVariant SubSystemTabPage::SubSystem() const
{
    return QVariant::fromValue(_subSystem);
}

void SubSystemTabPage::SetSubSystem(const QVariant& subSystem)
{
    if (_subSystem)
        return;
    _subSystem = subSystem.value<std::shared_ptr<Models::SubSystem>>();
    InputsChanged();
}

void SubSystemTabPage::InputsChanged()
{
    if (!_viewModel && Records() && _subSystem)
        _viewModel = new ViewModels::SubSystemTabViewModel(Shell::Screen(), Records(), _subSystem, this);
}

void SubSystemTabPage::componentComplete()
{
    RecordTabPage::componentComplete();
    // QML has set the initial properties by now, so no view model means an input is missing, and
    // the page stays without tabs.
    if (!_viewModel) {
        Logger::Error("The sub-system tab page opened without its project or its sub-system.");
        return;
    }
    // The key "subSystem" also makes AddRecordTabs choose SubSystem as the parent type.
    AddRecordTabs(QStringLiteral("Systems/SubSystemDetailsPage"), {{"project", Project()}, {"subSystem", SubSystem()}});
}

} // namespace Vontarel::Views::Systems
