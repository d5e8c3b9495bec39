#include "Views/Systems/RecordTabPage.h"

#include "Converters/RoleConverters.h"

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
    // The record comes as "system" or "subSystem", and names the parent type of its work and issues so.
    auto parent = inputs;
    parent.insert("parentType", int(inputs.contains("system") ? Converters::ParentEntityType::System
                                                              : Converters::ParentEntityType::SubSystem));
    AddTab(App::Pages::WorkItems, parent);
    AddTab(App::Pages::IssueList, parent);
}

} // namespace Vontarel::Views::Systems
