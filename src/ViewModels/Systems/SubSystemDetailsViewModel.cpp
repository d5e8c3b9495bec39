/*
 * Sets up the details page of one sub-system: a table that says how each editable field is read,
 * changed and saved, and a list of rows that shows those fields beside a few read-only ones. The
 * constructor fills the table first, because the rows are built over it, and then listens for
 * changes to the record. An edit goes through the table to UpdateAsync on the service client; a
 * change announced by the shared project records comes back as recordChanged.
 */
#include "ViewModels/Systems/SubSystemDetailsViewModel.h"

#include "Client/SubSystemsClient.h"
#include "Messaging/MessageIds.h"

namespace Vontarel::ViewModels {

using Resx::AppResources;

SubSystemDetailsViewModel::SubSystemDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> project,
                                                     std::shared_ptr<Models::SubSystem> subSystem, QObject* parent)
    : DetailsViewModel(screen, parent)
    , _project(std::move(project))
{
    const auto projectRecord = _project->Project();
    // Runs when called, not now, so a lookup gets the users the project record holds at that
    // moment. A record without a user list gives an empty one.
    const auto users
        = [projectRecord] { return projectRecord->Users.value_or(QList<std::shared_ptr<Models::ApplicationUser>>()); };
    const auto types = [projectRecord] {
        return projectRecord->SubSystemTypes.value_or(QList<std::shared_ptr<Models::SubSystemType>>());
    };
    auto* client = &screen.Client;
    // The move empties the subSystem argument; from here on the record is reached through
    // SubSystem(), which reads _table.Item. A lookup field names both the text and the id it
    // stands for, such as SubItemType and SubItemTypeId, since a choice has to change the two
    // together.
    _table = {
        std::move(subSystem),
        {
            TextField<Models::SubSystem>("Name", &AppResources::LabelName, &Models::SubSystem::SubItemName),
            LookupField<Models::SubSystem, Models::SubSystemType, int>(
                "Type", &AppResources::LabelType, &Models::SubSystem::SubItemType, &Models::SubSystem::SubItemTypeId,
                types, &Models::SubSystemType::SubSystemName, &Models::SubSystemType::Id),
            TextField<Models::SubSystem>("Description", &AppResources::LabelDescription,
                                         &Models::SubSystem::SubItemDescription),
            StatusField<Models::SubSystem>("Status", &AppResources::LabelStatus, &Models::SubSystem::SubItemStatus),
            LookupField<Models::SubSystem, Models::ApplicationUser, QString>(
                "AssignedTo", &AppResources::LabelAssignedTo, &Models::SubSystem::AssignedToEmail,
                &Models::SubSystem::AssignedToId, users, &Models::ApplicationUser::Email, &Models::ApplicationUser::Id),
            DateField<Models::SubSystem>("DueBy", &AppResources::LabelDueDate, &Models::SubSystem::DueBy),
            NumberField<Models::SubSystem>("Hours", &AppResources::LabelHours, &Models::SubSystem::Hours),
            TextField<Models::SubSystem>("AreaServed", &AppResources::LabelAreaServed, &Models::SubSystem::AreaServed),
            TextField<Models::SubSystem>("Location", &AppResources::LabelLocation, &Models::SubSystem::Location),
            TextField<Models::SubSystem>("Association", &AppResources::LabelAssociation,
                                         &Models::SubSystem::Association),
            TextField<Models::SubSystem>("Manufacturer", &AppResources::LabelManufacturer,
                                         &Models::SubSystem::Manufacturer),
            TextField<Models::SubSystem>("ModelNumber", &AppResources::LabelModelNumber,
                                         &Models::SubSystem::ModelNumber),
            TextField<Models::SubSystem>("SerialNumber", &AppResources::LabelSerialNumber,
                                         &Models::SubSystem::SerialNumber),
        },
        [client](std::shared_ptr<Models::SubSystem> record) { return client->SubSystems().UpdateAsync(record, false); },
        "There was an error updating the SubSystem."};
    // Unlike a system's page: a description, no creator, and the creation date last of its group.
    using Self = SubSystemDetailsViewModel;
    // The editable rows are handed _table, so it must be filled by now. Their keys repeat those of
    // the table above: rename one in both places. The read-only keys have no entry there.
    _rows.SetRows({
        EditableRow(this, _table, "Name", &Self::Name),
        EditableRow(this, _table, "Type", &Self::Type),
        EditableRow(this, _table, "Description", &Self::Description),
        EditableRow(this, _table, "Status", &Self::Status),
        EditableRow(this, _table, "AssignedTo", &Self::AssignedTo),
        EditableRow(this, _table, "DueBy", &Self::DueBy),
        EditableRow(this, _table, "Hours", &Self::Hours),
        ReadOnlyRow(this, "MarkedCompletedBy", &AppResources::LabelMarkedCompletedBy, &Self::MarkedCompletedBy),
        ReadOnlyRow(this, "DateCompleted", &AppResources::LabelDateCompleted, &Self::DateCompleted),
        ReadOnlyRow(this, "DateCreated", &AppResources::LabelDateCreated, &Self::DateCreated, true),
        EditableRow(this, _table, "AreaServed", &Self::AreaServed),
        EditableRow(this, _table, "Location", &Self::Location),
        EditableRow(this, _table, "Association", &Self::Association),
        EditableRow(this, _table, "Manufacturer", &Self::Manufacturer),
        EditableRow(this, _table, "ModelNumber", &Self::ModelNumber),
        EditableRow(this, _table, "SerialNumber", &Self::SerialNumber),
    });
    connect(_project.get(), &ProjectRecords::subSystemChanged, this,
            [this](const std::shared_ptr<Models::SubSystem>& changed) {
                // Compares the objects, not their ids, so news of another sub-system leaves this
                // page alone. With this as the context object, Qt drops the connection when the
                // view model is destroyed.
                if (changed == SubSystem())
                    emit recordChanged();
            });
    Logger::Info("Subitem detail page loaded for subitem {0}.", SubSystem()->Id);
}

QString SubSystemDetailsViewModel::Title() const
{
    return AppResources::TitleOverview();
}

// EditAsync and SetAsync both pass this id along with an edit, so the two ways to change a field
// carry the same message.
QString SubSystemDetailsViewModel::Updated()
{
    return Messaging::MessageIds::SubSystemUpdated;
}

} // namespace Vontarel::ViewModels
