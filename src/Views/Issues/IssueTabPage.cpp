/*
 * Makes the view model of an issue's tabs, then fills the page with the tabs, each opened on
 * inputs which that view model supplies.
 */
#include "Views/Issues/IssueTabPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Issues {

using Files::MakeViewModel;
using Files::ParentInputs;

IssueTabPage::IssueTabPage(QQuickItem* parent)
    : TabbedPage(parent)
{
}

ViewModels::IssueTabViewModel* IssueTabPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, int(Converters::ParentEntityType::Issue), _issue, {});
        _viewModel = MakeViewModel<ViewModels::IssueTabViewModel>("issue tab page", [&] {
            return new ViewModels::IssueTabViewModel(Shell::Screen(), inputs.Records, inputs.Issue, this);
        });
    }
    return _viewModel;
}

void IssueTabPage::componentComplete()
{
    // QML calls this once the page's initial properties are set, so the read below finds the
    // inputs in. The base class completes first, before a tab is added.
    TabbedPage::componentComplete();
    // Without a view model the page stays without tabs.
    if (const auto* viewModel = ViewModel()) {
        AddTab(App::Pages::IssueDetails, viewModel->DetailsInputs());
        AddTab(App::Pages::NoteList, viewModel->ChildInputs());
        AddTab(App::Pages::FileList, viewModel->ChildInputs());
    }
}

} // namespace Vontarel::Views::Issues
