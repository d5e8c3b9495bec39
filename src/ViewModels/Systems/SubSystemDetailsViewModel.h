#pragma once
// The Overview tab of a sub-system: the system's page less the custom properties, plus a description.
#include "ViewModels/Shared/DetailsViewModel.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

class SubSystemDetailsViewModel : public DetailsViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the sub-system details page")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString name READ Name NOTIFY recordChanged)
    Q_PROPERTY(QString type READ Type NOTIFY recordChanged)
    Q_PROPERTY(QString description READ Description NOTIFY recordChanged)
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

public:
    SubSystemDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> project,
                              std::shared_ptr<Models::SubSystem> subSystem, QObject* parent = nullptr);

    const std::shared_ptr<Models::SubSystem>& SubSystem() const { return _table.Item; }

    QString Title() const;
    QString Name() const { return SubSystem()->SubItemName; }
    QString Type() const { return SubSystem()->SubItemType; }
    QString Description() const { return SubSystem()->SubItemDescription; }
    QString Status() const;
    QString AssignedTo() const { return SubSystem()->AssignedToEmail; }
    QString DueBy() const;
    QString Hours() const;
    QString CreatedBy() const { return SubSystem()->CreatedByEmail; }
    QString DateCreated() const;
    QString MarkedCompletedBy() const { return SubSystem()->CompletedByEmail; }
    QString DateCompleted() const;
    QString AreaServed() const { return SubSystem()->AreaServed; }
    QString Location() const { return SubSystem()->Location; }
    QString Association() const { return SubSystem()->Association; }
    QString Manufacturer() const { return SubSystem()->Manufacturer; }
    QString ModelNumber() const { return SubSystem()->ModelNumber; }
    QString SerialNumber() const { return SubSystem()->SerialNumber; }

    bool CanEdit() const override;
    QStringList EditableFields() const override { return _table.Keys(); }
    Async<EditOutcome> EditAsync(QString key) override;

    /// Saves `value` into the row `key` as its editor would, without asking: what the page's setters come to.
    Async<EditOutcome> SetAsync(QString key, FieldValue value);

private:
    void Saved(EditOutcome outcome);

    std::shared_ptr<ProjectRecords> _project;
    FieldTable<Models::SubSystem> _table;
};

} // namespace Vontarel::ViewModels
