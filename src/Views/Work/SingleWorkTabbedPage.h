#pragma once

// One task's tabs under the title of the work list it was opened from: its details with its tables, then its
// notes and its files.

#include "ViewModels/Work/TaskTabViewModel.h"
#include "Views/Shell/TabbedPage.h"

namespace Vontarel::Views::Work {

class SingleWorkTabbedPage : public Shell::TabbedPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::TaskTabViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(QVariant task MEMBER _task)

public:
    /// The input "title", the work list's caption, is the page's title.
    explicit SingleWorkTabbedPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::TaskTabViewModel* ViewModel();

protected:
    void componentComplete() override;

private:
    QVariant _project;
    QVariant _task;
    ViewModels::TaskTabViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Work
