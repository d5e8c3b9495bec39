/*
 * Makes the new-issue form's view model at the first read and ties the page's closing to it.
 */
#include "Views/Issues/AddIssuePage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Issues {

using Files::MakeViewModel;
using Files::ParentInputs;

AddIssuePage::AddIssuePage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::AddIssueViewModel* AddIssuePage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        // Six arguments pick the overload with a system and a sub-system. The empty braces stand
        // for the issue, which stays null.
        const auto inputs = ParentInputs::Read(_project, _parentType, {}, _task, _system, _subSystem);
        _viewModel = MakeViewModel<ViewModels::AddIssueViewModel>("new-issue page", [&] {
            return new ViewModels::AddIssueViewModel(Shell::Screen(), inputs.Records, inputs.Type, inputs.SubSystem,
                                                     inputs.System, inputs.Task, this);
        });
        // With `this` as the context object, the connection ends with the page, so the lambda
        // cannot run on a destroyed one.
        if (_viewModel)
            connect(_viewModel, &ViewModels::CreateFormViewModel::closeRequested, this, [this] { CloseSelf(); });
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Issues
