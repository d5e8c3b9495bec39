#pragma once
// The base of a details page's view model: a record shown field by field, each editable field a row of a
// FieldTable. Every display property announces itself through recordChanged, so that after any save, put-back or
// message about the record every row shows the record as it now is.
#include "App/ObservableObject.h"
#include "ViewModels/Shared/FieldEdit.h"

namespace Vontarel::ViewModels {

class DetailsViewModel : public App::ObservableObject
{
    Q_OBJECT
    Q_PROPERTY(bool canEdit READ CanEdit NOTIFY rightsChanged)
    Q_PROPERTY(QStringList editableFields READ EditableFields CONSTANT)

public:
    explicit DetailsViewModel(ScreenContext screen, QObject* parent = nullptr);

    /// Whether the signed-in user may edit this record now.
    virtual bool CanEdit() const = 0;
    /// The keys of the editable rows, in the page's order.
    virtual QStringList EditableFields() const = 0;

    /// Opens the editor of the row `key` and saves the answer; does nothing for a user who may not edit.
    Q_INVOKABLE void edit(const QString& key);
    virtual Async<EditOutcome> EditAsync(QString key) = 0;

signals:
    void recordChanged();
    void rightsChanged();

protected:
    /// Announces the record and the rights after a save: the rights may follow what the save changed.
    void Announce();
    /// What announce callbacks hold: nothing once this view model is gone.
    std::function<void()> Announcer();

    ScreenContext _screen;
};

} // namespace Vontarel::ViewModels
