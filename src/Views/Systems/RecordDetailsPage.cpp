/*
 * Takes the project's records once, wrapped in a QVariant, and reports their arrival to the
 * subclass through InputsChanged.
 */
#include "Views/Systems/RecordDetailsPage.h"

#include "Resx/AppResources.h"

namespace Vontarel::Views::Systems {

RecordDetailsPage::RecordDetailsPage(QQuickItem* parent)
    : Page(parent)
{
    SetTitle(Resx::AppResources::TitleOverview());
}

QVariant RecordDetailsPage::Project() const
{
    return QVariant::fromValue(_records);
}

void RecordDetailsPage::SetProject(const QVariant& project)
{
    if (_records)
        return;
    // A variant of another type gives null, and InputsChanged still runs: overrides must check
    // Records().
    _records = project.value<std::shared_ptr<ViewModels::ProjectRecords>>();
    InputsChanged();
}

} // namespace Vontarel::Views::Systems
