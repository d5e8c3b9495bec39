#pragma once

// The tasks of one work group under the navigation bar with the list's title: a row per task with its description,
// status, due date and the icons of its tables, files and notes. A tap on a row opens the task's tabs; the rows
// follow the open project's records.

#include "ViewModels/Work/WorkListViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Work {

class WorkListPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::WorkListViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant system MEMBER _system)
    Q_PROPERTY(QVariant subSystem MEMBER _subSystem)
    Q_PROPERTY(QString category MEMBER _category)
    Q_PROPERTY(QVariant tasks MEMBER _tasks)

public:
    /// The input "title", the list's caption, is the page's title.
    explicit WorkListPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::WorkListViewModel* ViewModel();

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _system;
    QVariant _subSystem;
    QString _category;
    QVariant _tasks;
    ViewModels::WorkListViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Work
