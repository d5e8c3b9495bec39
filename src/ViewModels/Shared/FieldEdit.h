#pragma once
// The optimistic field edit of every details page. A field is a row of a table: its caption, its editor, the
// value the editor opens on and how a chosen value is written into the record. Editing a field:
//
//  1. asks the user in the field's editor; a cancel, or a value equal to the one it opened on, ends here;
//  2. writes the value into the shared record, so every holder sees it at once, and saves the record;
//  3. on success announces the record, so every row shows what the save changed, the stamps that the client
//     wrote (completion, last edit) as well;
//  4. on a false result or an error puts back, in each field the save wrote and no later save has changed since,
//     the value last kept for it (FieldSave.h), and says the change was not saved; on not-authorised keeps the
//     change, which the client has queued, unless it stored nothing, and reports the refusal once for the whole
//     app.
//
// A value that writes nothing (an unknown type, a user who is not the project's) or leaves the record as it was
// sends nothing.
#include "Client/ApiNotAuthorizedException.h"
#include "Logging/Logger.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/FieldSave.h"
#include "ViewModels/Shared/OwnValues.h"
#include "ViewModels/Shared/ScreenContext.h"

#include <QPointer>

#include <optional>
#include <variant>

namespace Vontarel::ViewModels {

/// `EditablePick` offers the list and a text entry for a value the list lacks.
enum class EditorKind { Text, Number, Date, Pick, EditablePick };

/// A value typed into the editable pick list's entry rather than picked.
struct NewChoice
{
    QString Text;
    bool operator==(const NewChoice&) const = default;
};

using FieldValue = std::variant<QString, double, Models::DateTime, NewChoice>;

/// The text of a picked or a typed value.
inline QString ChoiceText(const FieldValue& value)
{
    if (const auto* typed = std::get_if<NewChoice>(&value))
        return typed->Text;
    return std::get<QString>(value);
}

template <typename Record>
struct EditableField
{
    /// The row's name: the page's accessible name of its value and the key of edit().
    QString Key;
    std::function<QString()> Caption;
    EditorKind Editor = EditorKind::Text;
    std::function<FieldValue(const Record&)> Current;
    /// Writes a chosen value; false when there is nothing to write, and nothing is sent.
    std::function<bool(Record&, const FieldValue&)> Write;
    /// The pick list's items, built anew at each edit.
    std::function<QStringList()> Choices = {};
    /// The editable pick list's caption of its entry for a new value.
    std::function<QString()> NewChoiceCaption = {};
    /// Runs once the record that holds a typed new value is kept: the new value joins the list it lacked.
    std::function<Async<>(QString)> ChoiceAdded = {};
    /// The editor's label where it is shorter than the row's caption.
    std::function<QString()> EditorCaption = {};
    /// The line logged when this field's save fails, where it is not the record's.
    QString FailureLog = {};
};

/// The field, logging `failureLog` when its save fails.
template <typename Record>
EditableField<Record> WithFailureLog(EditableField<Record> field, QString failureLog)
{
    field.FailureLog = std::move(failureLog);
    return field;
}

/// Saves the record the way its client does: true when it was kept, on the server or queued on the device.
template <typename Record>
using SaveRecord = std::function<Async<bool>(std::shared_ptr<Record>)>;

enum class EditOutcome {
    Unchanged, ///< nothing to send
    Saved,
    Restored, ///< refused: the record is as before
    Queued,   ///< not authorised, the change kept on the device
};

/// One text field of a record, as most rows are.
template <typename Record>
EditableField<Record> TextField(QString key, std::function<QString()> caption, QString Record::* member)
{
    return {std::move(key), caption, EditorKind::Text,
            [member](const Record& record) { return FieldValue(record.*member); },
            [member](Record& record, const FieldValue& value) {
                record.*member = std::get<QString>(value);
                return true;
            }};
}

/// Asks the user for a new value of the field; none when the user cancelled or kept the opening value.
template <typename Record>
Async<std::optional<FieldValue>> AskFieldAsync(ScreenContext screen, EditableField<Record> field, FieldValue current)
{
    const QString title = Resx::AppResources::TitleEdit();
    const QString caption = field.EditorCaption ? field.EditorCaption() : field.Caption();
    switch (field.Editor) {
    case EditorKind::Text: {
        const auto answer = co_await screen.Dialogs.EditTextAsync(std::get<QString>(current), title, caption);
        if (!answer || IsSameText(answer->OldTextValue, answer->NewTextValue))
            co_return std::nullopt;
        co_return FieldValue(answer->NewTextValue);
    }
    case EditorKind::Number: {
        const auto answer = co_await screen.Dialogs.EditNumberAsync(std::get<double>(current), title, caption);
        if (!answer || answer->OldValue == answer->NewValue)
            co_return std::nullopt;
        co_return FieldValue(answer->NewValue);
    }
    case EditorKind::Date: {
        const auto answer = co_await screen.Dialogs.EditDateAsync(std::get<Models::DateTime>(current), title, caption,
                                                                  screen.ProjectZone());
        if (!answer || answer->OldDate == answer->NewDate)
            co_return std::nullopt;
        co_return FieldValue(answer->NewDate);
    }
    case EditorKind::Pick: {
        const auto answer = co_await screen.Dialogs.PickAsync(
            std::get<QString>(current), field.Choices ? field.Choices() : QStringList(), title, caption);
        if (!answer || IsSameText(answer->OldValue, answer->NewValue))
            co_return std::nullopt;
        co_return FieldValue(answer->NewValue);
    }
    case EditorKind::EditablePick: {
        const auto answer = co_await screen.Dialogs.PickOrNewAsync(
            std::get<QString>(current), field.Choices ? field.Choices() : QStringList(), title, caption,
            field.NewChoiceCaption ? field.NewChoiceCaption() : QString());
        if (!answer || IsSameText(answer->OldValue, answer->NewValue))
            co_return std::nullopt;
        co_return answer->IsNew ? FieldValue(NewChoice{answer->NewValue}) : FieldValue(answer->NewValue);
    }
    }
    co_return std::nullopt;
}

/// How a save ended, and, when the device's own storage refused it, how that failed.
class SaveVerdict
{
public:
    enum Kind {
        Kept,                  ///< by the server, or queued on the device
        NotKept,               ///< neither took it, or it failed
        Queued,                ///< not authorised, the change queued on the device
        RefusedStoringNothing, ///< not authorised before anything was stored
    };

    SaveVerdict(Kind kind = Kept, std::optional<StorageFault> storage = std::nullopt)
        : _kind(kind)
        , _storage(storage)
    {
    }
    operator Kind() const { return _kind; }
    std::optional<StorageFault> Storage() const { return _storage; }

private:
    Kind _kind;
    std::optional<StorageFault> _storage;
};

/// Runs a save and sorts how it ended. A save that nothing took is logged as `failureLog`, as an error is: both
/// are failures to look into. A refused sign-in is the user's to mend, and is not logged.
inline Async<SaveVerdict> RunSaveAsync(std::function<Async<bool>()> save, QString failureLog)
{
    bool failed = false;
    try {
        if (co_await save())
            co_return SaveVerdict::Kept;
    } catch (const Client::ApiNotAuthorizedException& refusal) {
        co_return refusal.StoredNothing() ? SaveVerdict::RefusedStoringNothing : SaveVerdict::Queued;
    } catch (const StorageError& failure) {
        Logger::Error(failure, failureLog);
        co_return SaveVerdict(SaveVerdict::NotKept, failure.Fault());
    } catch (const std::exception& failure) {
        failed = true;
        Logger::Error(failure, failureLog);
    }
    if (!failed)
        Logger::Error(Error("Update failed."), failureLog);
    co_return SaveVerdict::NotKept;
}

/// Tells the user of a save that was not kept: that the change was not saved, and why when the device's storage
/// refused it, or the one notice of a refused sign-in for the whole app.
inline Async<> ReportSaveAsync(ScreenContext screen, SaveVerdict verdict)
{
    switch (verdict) {
    case SaveVerdict::Kept:
        break;
    case SaveVerdict::NotKept:
        co_await screen.Dialogs.ShowMessageAsync(verdict.Storage() ? Resx::StorageFaultText(*verdict.Storage())
                                                                   : Resx::AppResources::ErrorChangeNotSaved(),
                                                 Resx::AppResources::TitleError());
        break;
    case SaveVerdict::Queued:
    case SaveVerdict::RefusedStoringNothing:
        co_await screen.Prompt.NotAuthorizedAsync();
        break;
    }
}

/// Writes `value` into the record and saves it, as the header says. `announce` runs whenever the record shows
/// something new: after a save, a put-back or a queued change. `failureLog` is the line logged for a failure,
/// unless the field has its own.
template <typename Record>
Async<EditOutcome> SaveFieldAsync(ScreenContext screen, std::shared_ptr<Record> record, EditableField<Record> field,
                                  FieldValue value, SaveRecord<Record> save, QString failureLog,
                                  std::function<void()> announce)
{
    const Record before = *record;
    if (!field.Write(*record, value) || SameOwnValues(before, *record)) {
        CopyOwnValues(*record, before);
        co_return EditOutcome::Unchanged;
    }
    // Another save may change the record while this one is on the wire. The client takes back its stamps itself.
    FieldSave<Record> saving(record, before);
    announce();
    if (!field.FailureLog.isEmpty())
        failureLog = field.FailureLog;

    const SaveVerdict verdict = co_await RunSaveAsync([save, record] { return save(record); }, failureLog);
    // A typed value joins its list once the record that holds it is kept, on the server or on the device.
    const bool typed = field.ChoiceAdded && std::holds_alternative<NewChoice>(value);
    EditOutcome outcome = EditOutcome::Restored;
    switch (verdict) {
    case SaveVerdict::Kept:
    case SaveVerdict::Queued:
        saving.Kept();
        if (typed)
            co_await field.ChoiceAdded(ChoiceText(value));
        outcome = verdict == SaveVerdict::Kept ? EditOutcome::Saved : EditOutcome::Queued;
        break;
    case SaveVerdict::NotKept:
    case SaveVerdict::RefusedStoringNothing:
        saving.PutBack();
        break;
    }
    announce();
    co_await ReportSaveAsync(screen, verdict);
    co_return outcome;
}

/// The fields of one record and how it is saved: what a details view model is made of.
template <typename Record>
struct FieldTable
{
    std::shared_ptr<Record> Item;
    QList<EditableField<Record>> Fields;
    SaveRecord<Record> Save;
    QString FailureLog;

    const EditableField<Record>* Find(const QString& key) const
    {
        for (const auto& field : Fields)
            if (field.Key == key)
                return &field;
        return nullptr;
    }

    QStringList Keys() const
    {
        QStringList keys;
        for (const auto& field : Fields)
            keys.append(field.Key);
        return keys;
    }
};

/// Opens the field's editor and saves what the user chose; `mayEdit` is asked at the tap and again before the
/// save, with whoever is signed in at that moment.
template <typename Record>
Async<EditOutcome> EditFieldAsync(ScreenContext screen, FieldTable<Record> table, QString key,
                                  std::function<bool()> mayEdit, std::function<void()> announce)
{
    const auto* found = table.Find(key);
    if (!found || !mayEdit())
        co_return EditOutcome::Unchanged;
    const EditableField<Record> field = *found;
    const auto chosen = co_await AskFieldAsync(screen, field, field.Current(*table.Item));
    if (!chosen)
        co_return EditOutcome::Unchanged;
    // The page went while its editor was open (a sync replaced it, the session ended), or the user may no longer
    // edit: what was typed is not saved, and the user hears so rather than a Save that did nothing.
    if (!mayEdit()) {
        co_await screen.Dialogs.ShowMessageAsync(Resx::AppResources::ErrorChangeNotSaved(),
                                                 Resx::AppResources::TitleError());
        co_return EditOutcome::Unchanged;
    }
    co_return co_await SaveFieldAsync(screen, table.Item, field, *chosen, table.Save, table.FailureLog,
                                      std::move(announce));
}

} // namespace Vontarel::ViewModels
