/*
 * Builds the files tab's view model from the page's untyped inputs at the first read, and hands
 * out that same pointer from then on.
 */
#include "Views/Files/FileListPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Files {

FileListPage::FileListPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::FileListViewModel* FileListPage::ViewModel()
{
    // The flag is set before the attempt, so a failed one is not repeated: later reads return null
    // and log nothing more.
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, _parentType, _issue, _task, _note);
        _viewModel = MakeViewModel<ViewModels::FileListViewModel>("file list page", [&] {
            return new ViewModels::FileListViewModel(Shell::Screen(), inputs.Records,
                                                     {inputs.Type, inputs.Issue, inputs.Task, inputs.Note}, this);
        });
        if (_viewModel)
            SetTitle(_viewModel->Title());
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Files
