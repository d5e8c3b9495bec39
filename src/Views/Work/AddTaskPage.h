#pragma once

// The new-task form: Add Work and Cancel at the top, then the task's inputs beside their captions, the file
// buttons and the attachments. It opens on the inputs of a work tab, and closes itself when its view model is done.

#include "ViewModels/Work/AddTaskViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Work {

class AddTaskPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::AddTaskViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant system MEMBER _system)
    Q_PROPERTY(QVariant subSystem MEMBER _subSystem)

public:
    explicit AddTaskPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::AddTaskViewModel* ViewModel();

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _system;
    QVariant _subSystem;
    ViewModels::AddTaskViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Work
