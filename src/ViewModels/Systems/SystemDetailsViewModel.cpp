/*
 * Sets up the details page of one system and edits its custom properties. The constructor
 * describes the editable fields in a table, builds the page's rows over it and then listens for
 * changes to the record. An edit of a row runs through that table and saves the whole system; an
 * edit of a custom property gets a small table of its own, made for that one edit, and saves just
 * the property. Both end in the same EditRecordAsync.
 */
#include "ViewModels/Systems/SystemDetailsViewModel.h"

#include "Client/SystemsClient.h"
#include "Messaging/MessageIds.h"

namespace Vontarel::ViewModels {

using Resx::AppResources;

SystemDetailsViewModel::SystemDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> project,
                                               std::shared_ptr<Models::System> system, QObject* parent)
    : DetailsViewModel(screen, parent)
    , _project(std::move(project))
{
    const auto projectRecord = _project->Project();
    // Looks the list up on each call, so users added to the project record after the page was
    // built can still be chosen. An absent list counts as empty.
    const auto users
        = [projectRecord] { return projectRecord->Users.value_or(QList<std::shared_ptr<Models::ApplicationUser>>()); };
    const auto types
        = [projectRecord] { return projectRecord->SystemTypes.value_or(QList<std::shared_ptr<Models::SystemType>>()); };
    auto* client = &screen.Client;
    // Goes with the Name and Type fields alone, by way of WithFailureLog. It is a different text
    // from the one that closes the table, so keep the two apart when changing either.
    const QString fieldFailure = "There was an error updating the System.";
    _table = {
        std::move(system),
        {
            WithFailureLog(TextField<Models::System>("Name", &AppResources::LabelName, &Models::System::SystemName),
                           fieldFailure),
            WithFailureLog(LookupField<Models::System, Models::SystemType, int>(
                               "Type", &AppResources::LabelType, &Models::System::SystemType,
                               &Models::System::SystemTypeId, types, &Models::SystemType::SystemTypeName,
                               &Models::SystemType::Id),
                           fieldFailure),
            StatusField<Models::System>("Status", &AppResources::LabelStatus, &Models::System::SystemStatus),
            LookupField<Models::System, Models::ApplicationUser, QString>(
                "AssignedTo", &AppResources::LabelAssignedTo, &Models::System::AssignedToEmail,
                &Models::System::AssignedToId, users, &Models::ApplicationUser::Email, &Models::ApplicationUser::Id),
            DateField<Models::System>("DueBy", &AppResources::LabelDueDate, &Models::System::DueBy),
            NumberField<Models::System>("Hours", &AppResources::LabelHours, &Models::System::Hours),
            TextField<Models::System>("AreaServed", &AppResources::LabelAreaServed, &Models::System::AreaServed),
            TextField<Models::System>("Location", &AppResources::LabelLocation, &Models::System::Location),
            TextField<Models::System>("Association", &AppResources::LabelAssociation, &Models::System::Association),
            TextField<Models::System>("Manufacturer", &AppResources::LabelManufacturer, &Models::System::Manufacturer),
            TextField<Models::System>("ModelNumber", &AppResources::LabelModelNumber, &Models::System::ModelNumber),
            TextField<Models::System>("SerialNumber", &AppResources::LabelSerialNumber, &Models::System::SerialNumber),
        },
        [client](std::shared_ptr<Models::System> record) { return client->Systems().UpdateAsync(record, false); },
        "There was an error updating the Systems."};
    using Self = SystemDetailsViewModel;
    // Must follow the filling of _table, which the editable rows are given. Each of their keys has
    // to match a key of the table; the four read-only rows have none there, so their keys are free
    // of that tie.
    _rows.SetRows({
        EditableRow(this, _table, "Name", &Self::Name),
        EditableRow(this, _table, "Type", &Self::Type),
        EditableRow(this, _table, "Status", &Self::Status),
        EditableRow(this, _table, "AssignedTo", &Self::AssignedTo),
        EditableRow(this, _table, "DueBy", &Self::DueBy),
        EditableRow(this, _table, "Hours", &Self::Hours),
        ReadOnlyRow(this, "CreatedBy", &AppResources::LabelCreatedBy, &Self::CreatedBy),
        ReadOnlyRow(this, "DateCreated", &AppResources::LabelDateCreated, &Self::DateCreated),
        ReadOnlyRow(this, "MarkedCompletedBy", &AppResources::LabelMarkedCompletedBy, &Self::MarkedCompletedBy),
        ReadOnlyRow(this, "DateCompleted", &AppResources::LabelDateCompleted, &Self::DateCompleted, true),
        EditableRow(this, _table, "AreaServed", &Self::AreaServed),
        EditableRow(this, _table, "Location", &Self::Location),
        EditableRow(this, _table, "Association", &Self::Association),
        EditableRow(this, _table, "Manufacturer", &Self::Manufacturer),
        EditableRow(this, _table, "ModelNumber", &Self::ModelNumber),
        EditableRow(this, _table, "SerialNumber", &Self::SerialNumber, true),
    });
    connect(_project.get(), &ProjectRecords::systemChanged, this,
            [this](const std::shared_ptr<Models::System>& changed) {
                // A match means the very object this page shows; another object with an equal id
                // would not count. The signal also makes QML read systemProperties again, as that
                // property names recordChanged for its NOTIFY.
                if (changed == System())
                    emit recordChanged();
            });
    Logger::Info("System detail page loaded for system {0}.", System()->Id);
}

QString SystemDetailsViewModel::Title() const
{
    return AppResources::TitleOverview();
}

// The flag belongs to the project, so one value holds for all its systems. The property is
// CONSTANT: QML bindings do not follow a later change.
bool SystemDetailsViewModel::ShowCustomProperties() const
{
    return _project->Project()->CustomSystemProperties;
}

// Builds the list anew on each read. A system without a property list gives an empty result, and
// null entries are left out, so the result can be shorter than the record's list.
QVariantList SystemDetailsViewModel::SystemProperties() const
{
    QVariantList rows;
    for (const auto& property : System()->SystemProperties.value_or(QList<std::shared_ptr<Models::SystemProperty>>()))
        if (property)
            rows.append(QVariantMap{
                {"id", property->Id}, {"name", property->PropertyName}, {"value", property->PropertyValue}});
    return rows;
}

void SystemDetailsViewModel::editProperty(int id)
{
    // The view model and the id are parameters, not captures: a coroutine copies its parameters
    // into its own frame, while captures would die with the temporary lambda at the end of this
    // statement. The QPointer reads as null once the view model is gone. The outcome of the edit
    // is dropped here.
    SafeFireAndForget([](QPointer<SystemDetailsViewModel> self, int id) -> Async<> {
        if (self)
            co_await self->EditPropertyAsync(id);
    }(this, id));
}

Async<EditOutcome> SystemDetailsViewModel::EditPropertyAsync(int id)
{
    std::shared_ptr<Models::SystemProperty> property;
    // The first entry with the id wins: for ids 4, 9, 9 and a call with 9, the second entry is
    // edited. Holding it by shared_ptr keeps the property alive while the edit waits, even if the
    // system's list is replaced meanwhile.
    for (const auto& candidate : System()->SystemProperties.value_or(QList<std::shared_ptr<Models::SystemProperty>>()))
        if (candidate && candidate->Id == id) {
            property = candidate;
            break;
        }
    // An unknown id ends here, before anything is asked or sent.
    if (!property)
        co_return EditOutcome::Unchanged;
    auto* client = &_screen.Client;
    FieldTable<Models::SystemProperty> table{property,
                                             {// The caption is the property's own name.
                                              TextField<Models::SystemProperty>(
                                                  "PropertyValue", [name = property->PropertyName] { return name; },
                                                  &Models::SystemProperty::PropertyValue)},
                                             [client](std::shared_ptr<Models::SystemProperty> record) {
                                                 return client->Systems().UpdatePropertyAsync(record, false);
                                             },
                                             "There was an error updating the system property"};
    // Awaited here, not handed back to the caller, because table is a local and must outlive the
    // edit. Unlike the rows' edits, this one passes no Updated() id.
    co_return co_await EditRecordAsync(table, "PropertyValue", std::nullopt, {});
}

QString SystemDetailsViewModel::Updated()
{
    return Messaging::MessageIds::SystemUpdated;
}

} // namespace Vontarel::ViewModels
