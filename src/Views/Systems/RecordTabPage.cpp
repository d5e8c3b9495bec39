#include "Views/Systems/RecordTabPage.h"

#include "Converters/RoleConverters.h"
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
    // The record comes as "system" or "subSystem", and names the issues' parent type so.
    auto issues = inputs;
    issues.insert("parentType", int(inputs.contains("system") ? Converters::ParentEntityType::System
                                                              : Converters::ParentEntityType::SubSystem));
    AddTab(App::Pages::IssueList, issues);
}

} // namespace Vontarel::Views::Systems
