#pragma once
// The Overview tab of a system: every field of the record as the page shows it, the editable ones a table of
// rows over the one field edit, and the system's custom properties, each edited as its own record.
#include "ViewModels/Shared/DetailsViewModel.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

class SystemDetailsViewModel : public DetailsViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the system details page")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString name READ Name NOTIFY recordChanged)
    Q_PROPERTY(QString type READ Type NOTIFY recordChanged)
    Q_PROPERTY(QString status READ Status NOTIFY recordChanged)
    Q_PROPERTY(QString assignedTo READ AssignedTo NOTIFY recordChanged)
    Q_PROPERTY(QString dueBy READ DueBy NOTIFY recordChanged)
    Q_PROPERTY(QString hours READ Hours NOTIFY recordChanged)
    Q_PROPERTY(QString createdBy READ CreatedBy NOTIFY recordChanged)
    Q_PROPERTY(QString dateCreated READ DateCreated NOTIFY recordChanged)
    Q_PROPERTY(QString markedCompletedBy READ MarkedCompletedBy NOTIFY recordChanged)
    Q_PROPERTY(QString dateCompleted READ DateCompleted NOTIFY recordChanged)
    Q_PROPERTY(QString areaServed READ AreaServed NOTIFY recordChanged)
    Q_PROPERTY(QString location READ Location NOTIFY recordChanged)
    Q_PROPERTY(QString association READ Association NOTIFY recordChanged)
    Q_PROPERTY(QString manufacturer READ Manufacturer NOTIFY recordChanged)
    Q_PROPERTY(QString modelNumber READ ModelNumber NOTIFY recordChanged)
    Q_PROPERTY(QString serialNumber READ SerialNumber NOTIFY recordChanged)
    Q_PROPERTY(bool showCustomProperties READ ShowCustomProperties CONSTANT)
    Q_PROPERTY(QVariantList systemProperties READ SystemProperties NOTIFY recordChanged)

public:
    SystemDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> project,
                           std::shared_ptr<Models::System> system, QObject* parent = nullptr);

    const std::shared_ptr<Models::System>& System() const { return _table.Item; }

    QString Title() const;
    QString Name() const { return System()->SystemName; }
    QString Type() const { return System()->SystemType; }
    QString Status() const;
    QString AssignedTo() const { return System()->AssignedToEmail; }
    QString DueBy() const;
    QString Hours() const;
    QString CreatedBy() const { return System()->CreatedByEmail; }
    QString DateCreated() const;
    QString MarkedCompletedBy() const { return System()->CompletedByEmail; }
    QString DateCompleted() const;
    QString AreaServed() const { return System()->AreaServed; }
    QString Location() const { return System()->Location; }
    QString Association() const { return System()->Association; }
    QString Manufacturer() const { return System()->Manufacturer; }
    QString ModelNumber() const { return System()->ModelNumber; }
    QString SerialNumber() const { return System()->SerialNumber; }
    bool ShowCustomProperties() const;
    /// One map per custom property: "id", "name", "value".
    QVariantList SystemProperties() const;

    bool CanEdit() const override;
    QStringList EditableFields() const override { return _table.Keys(); }
    Async<EditOutcome> EditAsync(QString key) override;

    /// Edits the custom property with this id.
    Q_INVOKABLE void editProperty(int id);
    Async<EditOutcome> EditPropertyAsync(int id);

    /// Saves `value` into the row `key` as its editor would, without asking: what the page's setters come to.
    Async<EditOutcome> SetAsync(QString key, FieldValue value);

private:
    void Saved(EditOutcome outcome);

    std::shared_ptr<ProjectRecords> _project;
    FieldTable<Models::System> _table;
};

} // namespace Vontarel::ViewModels
