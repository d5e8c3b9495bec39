#pragma once
// The Overview tab of a system: every field of the record as the page shows it, the editable ones a table of
// rows over the one field edit, and the system's custom properties, each edited as its own record.
#include "Converters/NumberText.h"
#include "ViewModels/Shared/CommonFields.h"
#include "ViewModels/Shared/DetailsViewModel.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

class SystemDetailsViewModel : public DetailsViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the system details page")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(bool showCustomProperties READ ShowCustomProperties CONSTANT)
    Q_PROPERTY(QVariantList systemProperties READ SystemProperties NOTIFY recordChanged)

public:
    SystemDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> project,
                           std::shared_ptr<Models::System> system, QObject* parent = nullptr);

    const std::shared_ptr<Models::System>& System() const { return _table.Item; }

    QString Title() const;
    QString Name() const { return System()->SystemName; }
    QString Type() const { return System()->SystemType; }
    QString Status() const { return StatusWords(System()->SystemStatus); }
    QString AssignedTo() const { return System()->AssignedToEmail; }
    QString DueBy() const { return _screen.Dates.ShortFormatedDateTime(System()->DueBy); }
    QString Hours() const { return Converters::FormatNumber(System()->Hours); }
    QString CreatedBy() const { return System()->CreatedByEmail; }
    QString DateCreated() const { return GeneralDateTime(System()->CreatedDate, _screen.ProjectZone()); }
    QString MarkedCompletedBy() const { return System()->CompletedByEmail; }
    QString DateCompleted() const { return GeneralDateTime(System()->DateCompleted, _screen.ProjectZone()); }
    QString AreaServed() const { return System()->AreaServed; }
    QString Location() const { return System()->Location; }
    QString Association() const { return System()->Association; }
    QString Manufacturer() const { return System()->Manufacturer; }
    QString ModelNumber() const { return System()->ModelNumber; }
    QString SerialNumber() const { return System()->SerialNumber; }
    bool ShowCustomProperties() const;
    /// One map per custom property: "id", "name", "value".
    QVariantList SystemProperties() const;

    Async<EditOutcome> EditAsync(QString key) override { return EditRecordAsync(_table, key, std::nullopt, Updated()); }

    /// Edits the custom property with this id.
    Q_INVOKABLE void editProperty(int id);
    Async<EditOutcome> EditPropertyAsync(int id);

    /// Saves `value` into the row `key` as its editor would, without asking: what the page's setters come to.
    Async<EditOutcome> SetAsync(QString key, FieldValue value)
    {
        return EditRecordAsync(_table, key, value, Updated());
    }

private:
    static QString Updated();

    std::shared_ptr<ProjectRecords> _project;
    FieldTable<Models::System> _table;
};

} // namespace Vontarel::ViewModels
