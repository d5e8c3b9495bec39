#include "Views/Notes/NoteDetailsPage.h"

#include "Views/Notes/NoteInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Notes {

NoteDetailsPage::NoteDetailsPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::NoteDetailsViewModel* NoteDetailsPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        const auto inputs = NoteInputs::Read(_project, _parentType, _issue, _task, _note);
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
