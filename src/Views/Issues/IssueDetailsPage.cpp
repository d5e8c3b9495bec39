/*
 * Makes the view model of an issue's details at the first read and titles the page from it.
 */
#include "Views/Issues/IssueDetailsPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Issues {

using Files::MakeViewModel;
using Files::ParentInputs;

IssueDetailsPage::IssueDetailsPage(QQuickItem* parent)
    : Page(parent)
{
}

ViewModels::IssueDetailsViewModel* IssueDetailsPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        // The page has no parent type among its inputs, so the type is fixed to Issue; the task
        // and the note stay null.
        const auto inputs = ParentInputs::Read(_project, int(Converters::ParentEntityType::Issue), _issue, {});
        _viewModel = MakeViewModel<ViewModels::IssueDetailsViewModel>("issue details page", [&] {
            return new ViewModels::IssueDetailsViewModel(Shell::Screen(), inputs.Records, inputs.Issue, this);
        });
        // The title is read this once; nothing here follows a later change.
        if (_viewModel)
            SetTitle(_viewModel->Title());
    }
    return _viewModel;
}

} // namespace Vontarel::Views::Issues
