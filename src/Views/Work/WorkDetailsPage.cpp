/*
 * Shows one task from the stored project and task variants. They are read once, by the first call
 * of ViewModel(), so changing them later has no effect on the view model.
 */
#include "Views/Work/WorkDetailsPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Work {

using Files::MakeViewModel;
using Files::ParentInputs;

WorkDetailsPage::WorkDetailsPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::WorkDetailsViewModel* WorkDetailsPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, int(Converters::ParentEntityType::Task), {}, _task);
        // The parent type is fixed to Task above, so only the project and the task need to be
        // handed in.
        _viewModel = MakeViewModel<ViewModels::WorkDetailsViewModel>("task details page", [&] {
            return new ViewModels::WorkDetailsViewModel(Shell::Screen(), inputs.Records, inputs.Task, Title(), this);
        });
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Work
