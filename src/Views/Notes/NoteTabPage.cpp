/*
 * Makes the view model of a note's tabs and, once the page is complete, adds the details and files
 * tabs with the inputs it supplies.
 */
#include "Views/Notes/NoteTabPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Notes {

using Files::MakeViewModel;
using Files::ParentInputs;

NoteTabPage::NoteTabPage(QQuickItem* parent)
    : TabbedPage(parent)
{
}

ViewModels::NoteTabViewModel* NoteTabPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, _parentType, _issue, _task, _note);
        // The throw does not leave this method if ArgumentError is a std::exception: MakeViewModel
        // logs it and returns null, as for a failing constructor.
        _viewModel = MakeViewModel<ViewModels::NoteTabViewModel>("note tab page", [&] {
            if (!inputs.Note)
                throw ArgumentError("note", "The note tab page needs its note.");
            return new ViewModels::NoteTabViewModel(Shell::Screen(), inputs.Records, inputs.Note, inputs.Type,
                                                    inputs.Issue, inputs.Task, this);
        });
    }
    return _viewModel;
}

void NoteTabPage::componentComplete()
{
    TabbedPage::componentComplete();
    // This may be the first read or a later one; either way it gives the one view model, or null
    // and no tabs.
    if (const auto* viewModel = ViewModel()) {
        AddTab(QStringLiteral("Notes/NoteDetailsPage"), viewModel->DetailsInputs());
        AddTab(App::Pages::FileList, viewModel->FilesInputs());
    }
}

} // namespace Vontarel::Views::Notes
