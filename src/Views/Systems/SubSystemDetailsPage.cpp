/*
 * Pairs the base's project records with a sub-system and makes the details view model from the
 * two.
 */
#include "Views/Systems/SubSystemDetailsPage.h"

#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Systems {

SubSystemDetailsPage::SubSystemDetailsPage(QQuickItem* parent)
    : RecordDetailsPage(parent)
{
}

QVariant SubSystemDetailsPage::SubSystem() const
{
    return QVariant::fromValue(_subSystem);
}

void SubSystemDetailsPage::SetSubSystem(const QVariant& subSystem)
{
    if (_subSystem)
        return;
    _subSystem = subSystem.value<std::shared_ptr<Models::SubSystem>>();
    InputsChanged();
}

void SubSystemDetailsPage::InputsChanged()
{
    // Runs after either setter. If the project comes first, that call finds _subSystem null and
    // makes nothing; the sub-system's call then makes the view model.
    if (!_viewModel && Records() && _subSystem)
        _viewModel = new ViewModels::SubSystemDetailsViewModel(Shell::Screen(), Records(), _subSystem, this);
}

} // namespace Vontarel::Views::Systems
