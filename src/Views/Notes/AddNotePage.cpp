/*
 * Makes the new-note form's view model at the first read and closes the page when that view model
 * asks for it.
 */
#include "Views/Notes/AddNotePage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Notes {

using Files::MakeViewModel;
using Files::ParentInputs;

AddNotePage::AddNotePage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::AddNoteViewModel* AddNotePage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, _parentType, _issue, _task);
        // The lambda may capture the local inputs by reference because MakeViewModel calls it
        // before returning and does not keep it.
        _viewModel = MakeViewModel<ViewModels::AddNoteViewModel>("new-note page", [&] {
            return new ViewModels::AddNoteViewModel(Shell::Screen(), inputs.Records, inputs.Type, inputs.Issue,
                                                    inputs.Task, this);
        });
        // A failed attempt leaves null, which has no signal to connect.
        if (_viewModel)
            connect(_viewModel, &ViewModels::CreateFormViewModel::closeRequested, this, [this] { CloseSelf(); });
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Notes
