/*
 * Makes the view model of a note's details at the first read, from the note and the record it
 * hangs under, and titles the page from it.
 */
#include "Views/Notes/NoteDetailsPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Notes {

using Files::MakeViewModel;
using Files::ParentInputs;

NoteDetailsPage::NoteDetailsPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::NoteDetailsViewModel* NoteDetailsPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, _parentType, _issue, _task, _note);
        // MakeViewModel turns a std::exception from the constructor into a log entry and null; an
        // exception of another kind would pass through to the caller.
        _viewModel = MakeViewModel<ViewModels::NoteDetailsViewModel>("note details page", [&] {
            return new ViewModels::NoteDetailsViewModel(Shell::Screen(), inputs.Records, inputs.Note, inputs.Type,
                                                        inputs.Issue, inputs.Task, this);
        });
        if (_viewModel)
            SetTitle(_viewModel->Title());
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Notes
