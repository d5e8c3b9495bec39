/*
 * Gathers one task's pages under a tab bar. Its view model is built on demand from the stored
 * project and task, and then supplies the inputs that each tab is opened with.
 */
#include "Views/Work/SingleWorkTabbedPage.h"

#include "Views/Files/ParentInputs.h"
#include "Views/Shell/WindowScreen.h"

namespace Vontarel::Views::Work {

using Files::MakeViewModel;
using Files::ParentInputs;

SingleWorkTabbedPage::SingleWorkTabbedPage(QQuickItem* parent)
    : TabbedPage(parent)
{
}

ViewModels::TaskTabViewModel* SingleWorkTabbedPage::ViewModel()
{
    if (!std::exchange(_made, true)) {
        const auto inputs = ParentInputs::Read(_project, int(Converters::ParentEntityType::Task), {}, _task);
        _viewModel = MakeViewModel<ViewModels::TaskTabViewModel>("task tab page", [&] {
            return new ViewModels::TaskTabViewModel(Shell::Screen(), inputs.Records, inputs.Task, Title(), this);
        });
    }
    return _viewModel;
}

void SingleWorkTabbedPage::componentComplete()
{
    TabbedPage::componentComplete();
    // The inputs are set by now, so this call may safely be the first one and build the view
    // model. If they did not fit, the page stays without tabs.
    if (const auto* viewModel = ViewModel()) {
        AddTab(App::Pages::WorkDetails, viewModel->DetailsInputs());
        AddTab(App::Pages::NoteList, viewModel->ChildInputs());
        // Notes and files get the same child inputs, while the details tab has its own.
        AddTab(App::Pages::FileList, viewModel->ChildInputs());
    }
}

} // namespace Vontarel::Views::Work
