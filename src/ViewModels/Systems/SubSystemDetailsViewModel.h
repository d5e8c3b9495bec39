/*
 * Turns one sub-system record into the texts of its page and takes edits back into it. Each
 * field's getter reads the record afresh, so nothing is cached and recordChanged is enough to
 * bring new values on show. EditAsync and SetAsync work on the same table and differ in where the
 * new value comes from.
 */
#pragma once
// The Overview tab of a sub-system: the system's page less the custom properties, plus a description.
#include "Converters/NumberText.h"
#include "ViewModels/Shared/CommonFields.h"
#include "ViewModels/Shared/DetailsViewModel.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

class SubSystemDetailsViewModel : public DetailsViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the sub-system details page")
    Q_PROPERTY(QString title READ Title CONSTANT)

public:
    SubSystemDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> project,
                              std::shared_ptr<Models::SubSystem> subSystem, QObject* parent = nullptr);

    // The getters below dereference this record, so the page needs one from construction on.
    const std::shared_ptr<Models::SubSystem>& SubSystem() const { return _table.Item; }

    QString Title() const;
    QString Name() const { return SubSystem()->SubItemName; }
    QString Type() const { return SubSystem()->SubItemType; }
    QString Description() const { return SubSystem()->SubItemDescription; }
    QString Status() const { return StatusWords(SubSystem()->SubItemStatus); }
    QString AssignedTo() const { return SubSystem()->AssignedToEmail; }
    QString DueBy() const { return _screen.Dates.ShortFormatedDateTime(SubSystem()->DueBy); }
    QString Hours() const { return Converters::FormatNumber(SubSystem()->Hours); }
    QString CreatedBy() const { return SubSystem()->CreatedByEmail; }
    // Given in the project's time zone, as is DateCompleted; DueBy goes through _screen.Dates and
    // passes no zone.
    QString DateCreated() const { return GeneralDateTime(SubSystem()->CreatedDate, _screen.ProjectZone()); }
    QString MarkedCompletedBy() const { return SubSystem()->CompletedByEmail; }
    QString DateCompleted() const { return GeneralDateTime(SubSystem()->DateCompleted, _screen.ProjectZone()); }
    QString AreaServed() const { return SubSystem()->AreaServed; }
    QString Location() const { return SubSystem()->Location; }
    QString Association() const { return SubSystem()->Association; }
    QString Manufacturer() const { return SubSystem()->Manufacturer; }
    QString ModelNumber() const { return SubSystem()->ModelNumber; }
    QString SerialNumber() const { return SubSystem()->SerialNumber; }

    // With nullopt for the value, the edit asks the user for one.
    Async<EditOutcome> EditAsync(QString key) override { return EditRecordAsync(_table, key, std::nullopt, Updated()); }

    /// Saves `value` into the row `key` as its editor would, without asking: what the page's setters come to.
    Async<EditOutcome> SetAsync(QString key, FieldValue value)
    {
        return EditRecordAsync(_table, key, value, Updated());
    }

private:
    static QString Updated();

    // Shared ownership keeps the sender of subSystemChanged alive as long as this page.
    std::shared_ptr<ProjectRecords> _project;
    FieldTable<Models::SubSystem> _table;
};

} // namespace Vontarel::ViewModels
