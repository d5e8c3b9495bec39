#pragma once
// One row of a note list: a summary of the shared note record, read anew each time, so that a text saved on the
// note's details tab or a file added on its files tab shows here as soon as the row is told that it changed.
#include "App/DateFormatter.h"
#include "Models/Records.h"

#include <memory>

namespace Vontarel::ViewModels {

class NoteListItemViewModel
{
public:
    NoteListItemViewModel(std::shared_ptr<Models::Note> note, const App::DateFormatter& dates);

    const std::shared_ptr<Models::Note>& Note() const { return _note; }
    /// The text on one line; a blank or empty text as it stands.
    QString Text() const;
    QString EnteredBy() const { return _note->EnteredByEmail; }
    QString EnteredDate() const;
    QString LastEditBy() const { return _note->LastEditByEmail; }
    /// Empty for a note never edited.
    QString LastEdit() const;
    /// Whether the note's own record holds a file.
    bool HasFiles() const;

private:
    std::shared_ptr<Models::Note> _note;
    const App::DateFormatter& _dates;
};

using NoteRow = std::shared_ptr<NoteListItemViewModel>;

} // namespace Vontarel::ViewModels
