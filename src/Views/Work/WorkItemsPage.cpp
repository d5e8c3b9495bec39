/*
 * Lists the work groups of whichever parent the inputs name. The first call of ViewModel() reads
 * the inputs, builds the view model and takes the page's title from it.
 */
#include "Views/Work/WorkItemsPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Work {

using Files::MakeViewModel;
using Files::ParentInputs;

WorkItemsPage::WorkItemsPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::WorkViewModel* WorkItemsPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, _parentType, {}, {}, _system, _subSystem);
        _viewModel = MakeViewModel<ViewModels::WorkViewModel>("work items page", [&] {
            return new ViewModels::WorkViewModel(Shell::Screen(), inputs.Records, inputs.Type, inputs.System,
                                                 inputs.SubSystem, this);
        });
        // Unlike the list and details pages, which pass their title in, this one learns it from
        // the view model, so it has none until the first read.
        if (_viewModel)
            SetTitle(_viewModel->Title());
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Work
