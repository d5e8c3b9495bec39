/*
 * Makes the view model of the notes tab at the first read, and titles the page from it.
 */
#include "Views/Notes/NoteListPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Notes {

using Files::MakeViewModel;
using Files::ParentInputs;

NoteListPage::NoteListPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::NoteListViewModel* NoteListPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        // Four arguments leave Note, System and SubSystem null; the type and the issue or task say
        // whose notes are listed.
        const auto inputs = ParentInputs::Read(_project, _parentType, _issue, _task);
        _viewModel = MakeViewModel<ViewModels::NoteListViewModel>("note list page", [&] {
            return new ViewModels::NoteListViewModel(Shell::Screen(), inputs.Records, inputs.Type, inputs.Issue,
                                                     inputs.Task, this);
        });
        // On failure the title is left as it was.
        if (_viewModel)
            SetTitle(_viewModel->Title());
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Notes
