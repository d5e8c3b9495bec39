/*
 * Turns the shared note record into the strings and the flag that a list row shows, reading the
 * record at each call and keeping no copy of its values.
 */
#include "ViewModels/Notes/NoteListItemViewModel.h"

#include "Core/Text.h"

namespace Vontarel::ViewModels {

NoteListItemViewModel::NoteListItemViewModel(std::shared_ptr<Models::Note> note, const App::DateFormatter& dates)
    : _note(std::move(note))
    , _dates(dates)
{
}

QString NoteListItemViewModel::Text() const
{
    return FlattenText(_note->NoteText);
}

QString NoteListItemViewModel::EnteredDate() const
{
    return _dates.LongFormatedDateTime(_note->EnteredDate);
}

QString NoteListItemViewModel::LastEdit() const
{
    return _note->LastEdit ? _dates.LongFormatedDateTime(*_note->LastEdit) : QString();
}

bool NoteListItemViewModel::HasFiles() const
{
    // The file list may be absent as well as empty; both answer false.
    return _note->Files && !_note->Files->isEmpty();
}

} // namespace Vontarel::ViewModels
