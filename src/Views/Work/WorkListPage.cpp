/*
 * Shows the tasks it was handed for one category, together with the parent they belong to. All
 * inputs are read in a single attempt by the first call of ViewModel(), so the title, the category
 * and the tasks must be set before then.
 */
#include "Views/Work/WorkListPage.h"

#include "ViewModels/Work/WorkViewModel.h"
#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Work {

using Files::MakeViewModel;
using Files::ParentInputs;

WorkListPage::WorkListPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::WorkListViewModel* WorkListPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, _parentType, {}, {}, _system, _subSystem);
        // A variant of another type gives an empty list here, not a failure.
        const auto tasks = _tasks.value<QList<std::shared_ptr<Models::Task>>>();
        _viewModel = MakeViewModel<ViewModels::WorkListViewModel>("work list page", [&] {
            return new ViewModels::WorkListViewModel(Shell::Screen(), inputs.Records, inputs.Type, inputs.System,
                                                     inputs.SubSystem, Title(), _category, tasks, this);
        });
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Work
