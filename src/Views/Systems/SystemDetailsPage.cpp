/*
 * Pairs the base's project records with a system and makes the details view model from the two,
 * whichever comes first.
 */
#include "Views/Systems/SystemDetailsPage.h"

#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Systems {

SystemDetailsPage::SystemDetailsPage(QQuickItem* parent)
    : RecordDetailsPage(parent)
{
}

QVariant SystemDetailsPage::System() const
{
    return QVariant::fromValue(_system);
}

void SystemDetailsPage::SetSystem(const QVariant& system)
{
    if (_system)
        return;
    _system = system.value<std::shared_ptr<Models::System>>();
    InputsChanged();
}

void SystemDetailsPage::InputsChanged()
{
    // The check on _viewModel keeps a further call from making a second one over the first.
    if (!_viewModel && Records() && _system)
        _viewModel = new ViewModels::SystemDetailsViewModel(Shell::Screen(), Records(), _system, this);
}

} // namespace Vontarel::Views::Systems
