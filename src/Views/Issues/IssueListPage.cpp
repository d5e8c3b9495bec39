/*
 * Makes the issue list's view model at the first read, from whichever parent record the page was
 * given, and titles the page from it.
 */
#include "Views/Issues/IssueListPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Issues {

using Files::MakeViewModel;
using Files::ParentInputs;

IssueListPage::IssueListPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::IssueListViewModel* IssueListPage::ViewModel()
{
    // The property is CONSTANT, so bindings are not told to read it again: a read before the
    // inputs are set would settle the result without them.
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, _parentType, {}, _task, _system, _subSystem);
        _viewModel = MakeViewModel<ViewModels::IssueListViewModel>("issue list page", [&] {
            return new ViewModels::IssueListViewModel(Shell::Screen(), inputs.Records, inputs.Type, inputs.System,
                                                      inputs.SubSystem, inputs.Task, this);
        });
        if (_viewModel)
            SetTitle(_viewModel->Title());
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Issues
