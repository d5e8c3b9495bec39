#include "Views/Systems/RecordTabPage.h"

#include "Resx/AppResources.h"

namespace Vontarel::Views::Systems {

RecordTabPage::RecordTabPage(QQuickItem* parent)
    : TabbedPage(parent)
{
}

QVariant RecordTabPage::Project() const
{
    return QVariant::fromValue(_records);
}

void RecordTabPage::SetProject(const QVariant& project)
{
    if (_records)
        return;
    _records = project.value<std::shared_ptr<ViewModels::ProjectRecords>>();
    InputsChanged();
}

void RecordTabPage::AddRecordTabs(const QString& details, const QVariantMap& inputs)
{
    AddTab(details, inputs);
    AddTab(App::Pages::Placeholder, {{"title", Resx::AppResources::TitleWork()}});
    AddTab(App::Pages::Placeholder, {{"title", Resx::AppResources::TitleIssues()}});
}

} // namespace Vontarel::Views::Systems
