#pragma once

// The details tab of one task: Add Note and, for all but a plain guest, Add Issue above the task's category, its
// status on its colour, its description, its tables and its fields, which scroll beneath them. The status shows the
// edit glyph and opens its editor when tapped while the user may change it.

#include "ViewModels/Work/WorkDetailsViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Work {

class WorkDetailsPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::WorkDetailsViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(QVariant task MEMBER _task)

public:
    /// The input "title", the work list's caption, is the tab's title.
    explicit WorkDetailsPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::WorkDetailsViewModel* ViewModel();

private:
    QVariant _project;
    QVariant _task;
    ViewModels::WorkDetailsViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Work
