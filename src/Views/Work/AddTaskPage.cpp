/*
 * Opens the new-task form on its parent's records. The page's properties only store what they are
 * given; the first call of ViewModel() reads them together and builds the view model, whose close
 * request then closes the page.
 */
#include "Views/Work/AddTaskPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Work {

using Files::MakeViewModel;
using Files::ParentInputs;

AddTaskPage::AddTaskPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::AddTaskViewModel* AddTaskPage::ViewModel()
{
    // The flag goes up before the attempt, so a failure is final: later reads return the same null
    // pointer.
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, _parentType, {}, {}, _system, _subSystem);
        // This constructor takes the sub-system before the system, the other way round from
        // WorkViewModel and WorkListViewModel.
        _viewModel = MakeViewModel<ViewModels::AddTaskViewModel>("new-task page", [&] {
            return new ViewModels::AddTaskViewModel(Shell::Screen(), inputs.Records, inputs.Type, inputs.SubSystem,
                                                    inputs.System, this);
        });
        if (_viewModel)
            connect(_viewModel, &ViewModels::CreateFormViewModel::closeRequested, this, [this] { CloseSelf(); });
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Work
