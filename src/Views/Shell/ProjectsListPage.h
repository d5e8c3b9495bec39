#pragma once

// Where the list of projects goes after a sign-in and from the menu's "Load Projects". It shows the navigation bar
// with the count of changes that wait for the server.

#include "ViewModels/Shell/ProjectsListViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Shell {

class ProjectsListPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::Shell::ProjectsListViewModel* viewModel READ ViewModel CONSTANT)

public:
    explicit ProjectsListPage(QQuickItem* parent = nullptr);

    ViewModels::Shell::ProjectsListViewModel* ViewModel() const { return _viewModel; }

private:
    ViewModels::Shell::ProjectsListViewModel* _viewModel;
};

} // namespace Vontarel::Views::Shell
