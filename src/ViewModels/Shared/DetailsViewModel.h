#pragma once
// The base of a details page's view model: a record shown field by field, each editable field a row of a
// FieldTable. Every display property announces itself through recordChanged, so that after any save, put-back or
// message about the record every row shows the record as it now is. The page lays out `rows`, the fields in its
// order, editable and read-only ones alike.
#include "App/ObservableObject.h"
#include "Messaging/Messages.h"
#include "ViewModels/Shared/DetailsRows.h"
#include "ViewModels/Shared/FieldEdit.h"

namespace Vontarel::ViewModels {

class DetailsViewModel : public App::ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by each details page")
    Q_PROPERTY(bool canEdit READ CanEdit NOTIFY rightsChanged)
    Q_PROPERTY(Vontarel::ViewModels::DetailsRows* rows READ Rows CONSTANT)

public:
    explicit DetailsViewModel(ScreenContext screen, QObject* parent = nullptr);

    /// Whether the signed-in user may edit this record now: anyone signed in but a guest.
    virtual bool CanEdit() const;
    /// Whether the signed-in user may edit the row `key` now; the record's right unless a field has its own.
    virtual bool CanEditField(const QString& key) const;
    DetailsRows* Rows() { return &_rows; }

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

    /// Edits the row `key` of `table`: in its editor, or with `value` where one is given, as a page's setter does.
    /// A record that was kept is announced as `updated`, so that titles and the tree follow it.
    template <typename Record>
    Async<EditOutcome> EditRecordAsync(FieldTable<Record> table, QString key, std::optional<FieldValue> value,
                                       QString updated)
    {
        const QPointer<DetailsViewModel> self(this);
        const ScreenContext screen = _screen;
        const auto mayEdit = [self, key] { return self && self->CanEditField(key); };
        EditOutcome outcome = EditOutcome::Unchanged;
        if (!value)
            outcome = co_await EditFieldAsync(screen, table, std::move(key), mayEdit, Announcer());
        else if (const auto* field = table.Find(key); field && mayEdit())
            outcome = co_await SaveFieldAsync(screen, table.Item, *field, std::move(*value), table.Save,
                                              table.FailureLog, Announcer());
        if (!updated.isEmpty() && (outcome == EditOutcome::Saved || outcome == EditOutcome::Queued))
            screen.Hub.Send<Messaging::EntityUpdatedMessage, std::shared_ptr<Record>>(updated, table.Item);
        co_return outcome;
    }

    /// The row of the field `key` of `table`, showing what `value` of `self` gives.
    template <typename Self, typename Record>
    static DetailsRow EditableRow(const Self* self, const FieldTable<Record>& table, const QString& key,
                                  QString (Self::*value)() const, bool endsGroup = false)
    {
        const auto* field = table.Find(key);
        Q_ASSERT(field);
        return {key,  field->Caption, [self, value] { return (self->*value)(); },
                true, endsGroup,      [self, key] { return self->CanEditField(key); }};
    }
    template <typename Self>
    static DetailsRow ReadOnlyRow(const Self* self, const QString& key, QString (*caption)(),
                                  QString (Self::*value)() const, bool endsGroup = false)
    {
        return {key, caption, [self, value] { return (self->*value)(); }, false, endsGroup};
    }

    ScreenContext _screen;
    DetailsRows _rows;
};

} // namespace Vontarel::ViewModels
