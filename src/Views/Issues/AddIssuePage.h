#pragma once

// The new-issue form: Add Issue and Cancel at the top, then the issue's inputs beside their captions, the file
// buttons and the attachments. It opens on the inputs of an issue list, and closes itself when its view model
// is done.

#include "ViewModels/Issues/AddIssueViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Issues {

class AddIssuePage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::AddIssueViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant system MEMBER _system)
    Q_PROPERTY(QVariant subSystem MEMBER _subSystem)
    Q_PROPERTY(QVariant task MEMBER _task)

public:
    explicit AddIssuePage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::AddIssueViewModel* ViewModel();

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _system;
    QVariant _subSystem;
    QVariant _task;
    ViewModels::AddIssueViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Issues
