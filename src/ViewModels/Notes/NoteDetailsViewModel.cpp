/*
 * Shows one note as a list of rows and saves changes to its text through the shared field edit.
 * The constructor checks the parent and the note, then builds the field table, and then the rows
 * that rely on it. From there the getters read the live note held by the table, and a change
 * reported by the project's records raises recordChanged so that they are read again.
 */
#include "ViewModels/Notes/NoteDetailsViewModel.h"

#include "Client/NotesClient.h"
#include "Messaging/MessageIds.h"
#include "ViewModels/Shared/ProjectRecords.h"

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Resx::AppResources;

namespace {
// Ties the editable row to its field in the table, and SetTextAsync looks the field up by it too,
// so the three must use the same key.
const QString TextKey = QStringLiteral("NoteText");
}

NoteDetailsViewModel::NoteDetailsViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                           std::shared_ptr<Models::Note> note, ParentEntityType parentType,
                                           std::shared_ptr<Models::Issue> issue, std::shared_ptr<Models::Task> task,
                                           QObject* parent)
    : DetailsViewModel(screen, parent)
    , _records(std::move(records))
{
    _parent.Type = parentType;
    _parent.Project = _records ? _records->Project() : nullptr;
    _parent.Issue = std::move(issue);
    _parent.Task = std::move(task);
    _parent.CheckPresent();
    // Both checks need the parent as it was passed in, so they come before the resets below.
    _parent.CheckSupported("NoteDetailsViewModel");
    // Only the parent of the type is kept.
    if (parentType != ParentEntityType::Project)
        _parent.Project.reset();
    if (parentType != ParentEntityType::Issue)
        _parent.Issue.reset();
    if (parentType != ParentEntityType::Task)
        _parent.Task.reset();
    // Has to come before the note moves into the table: Note() reads it from there, and the
    // getters dereference it unchecked.
    if (!note)
        throw ArgumentError("note", "Note may not be null.");

    auto* client = &screen.Client;
    _table = {std::move(note),
              {TextField<Models::Note>(TextKey, &AppResources::LabelNote, &Models::Note::NoteText)},
              [client](std::shared_ptr<Models::Note> record) { return client->Notes().UpdateAsync(record, false); },
              "There was an error updating the Note."};
    using Self = NoteDetailsViewModel;
    // The rows are given getters, not values, so they hold no copy of the note's text that could
    // go stale.
    _rows.SetRows({
        EditableRow(this, _table, TextKey, &Self::Text),
        ReadOnlyRow(this, "EnteredBy", &AppResources::LabelEnteredBy, &Self::EnteredBy),
        ReadOnlyRow(this, "DateEntered", &AppResources::LabelDateEntered, &Self::EnteredDate),
        ReadOnlyRow(this, "LastEditBy", &AppResources::LabelLastEditBy, &Self::LastEditBy),
        ReadOnlyRow(this, "LastEdit", &AppResources::LabelLastEditDate, &Self::LastEdit),
    });
    // Without records there is no signal to follow, so changes made elsewhere do not raise
    // recordChanged here.
    if (_records)
        connect(_records.get(), &ProjectRecords::noteChanged, this,
                [this](const std::shared_ptr<Models::Note>& changed) {
                    // Matches the very object shown; another object with the same id is ignored.
                    if (changed == Note())
                        emit recordChanged();
                });
    Logger::Info("Note detail page loaded for note {0}.", Note()->Id);
}

NoteDetailsViewModel::~NoteDetailsViewModel() = default;

QString NoteDetailsViewModel::Title() const
{
    return AppResources::TitleNoteDetails();
}

QString NoteDetailsViewModel::EnteredDate() const
{
    return _screen.Dates.LongFormatedDateTime(Note()->EnteredDate);
}

QString NoteDetailsViewModel::LastEdit() const
{
    // A note that was never edited has no date, and the row gets a null text.
    return Note()->LastEdit ? _screen.Dates.LongFormatedDateTime(*Note()->LastEdit) : QString();
}

bool NoteDetailsViewModel::CanEdit() const
{
    const auto user = _screen.SignIn.GetUserInfo();
    // With nobody signed in there are no rights to judge, so the note is read-only.
    if (!user)
        return false;
    // The rights check takes companies by value, so the account's pointers are copied out and null
    // ones skipped.
    QList<Models::Company> companies;
    for (const auto& company : _screen.SignIn.GetUserAccountCompanies())
        if (company)
            companies.append(*company);
    return Converters::UserIdToVisible(Note()->EnteredById, *user, companies, _screen.SignIn.GetUserCompanyUserIds());
}

Async<EditOutcome> NoteDetailsViewModel::EditAsync(QString key)
{
    // No value is passed, which leaves it to the edit to obtain one; SetTextAsync supplies the
    // text itself.
    return EditRecordAsync(_table, std::move(key), std::nullopt, Messaging::MessageIds::NoteUpdated);
}

Async<EditOutcome> NoteDetailsViewModel::SetTextAsync(QString text)
{
    return EditRecordAsync(_table, TextKey, FieldValue(std::move(text)), Messaging::MessageIds::NoteUpdated);
}

} // namespace Vontarel::ViewModels
