#pragma once

// The issues tab of a project, a system or a sub-system (and of a task, should a page open one): a search bar
// and an Add Issue button, for all but a guest, over the issues as rows. A tap on a row opens the issue's tabs;
// the rows follow the open project's records.

#include "ViewModels/Issues/IssueListViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Issues {

class IssueListPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::IssueListViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant system MEMBER _system)
    Q_PROPERTY(QVariant subSystem MEMBER _subSystem)
    Q_PROPERTY(QVariant task MEMBER _task)

public:
    explicit IssueListPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::IssueListViewModel* ViewModel();

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _system;
    QVariant _subSystem;
    QVariant _task;
    ViewModels::IssueListViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Issues
