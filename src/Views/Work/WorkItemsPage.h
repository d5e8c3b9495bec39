#pragma once

// The work tab of a project, a system or a sub-system: a search bar and an Add Work button, for all but the guest
// roles, over the parent's work groups with their completed shares. A tap on a group opens its work list; the
// groups follow the open project's records.

#include "ViewModels/Work/WorkViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Work {

class WorkItemsPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::WorkViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant system MEMBER _system)
    Q_PROPERTY(QVariant subSystem MEMBER _subSystem)

public:
    explicit WorkItemsPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::WorkViewModel* ViewModel();

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _system;
    QVariant _subSystem;
    ViewModels::WorkViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Work
