#pragma once

// The start screen of a signed-in user: the projects, a search bar that filters them, a tap that opens one and a
// row's red button that sends every waiting change. The first time it shows it loads the list.

#include "ViewModels/Projects/ProjectsListViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Projects {

class ProjectsListPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::ProjectsListViewModel* viewModel READ ViewModel CONSTANT)

public:
    explicit ProjectsListPage(QQuickItem* parent = nullptr);

    ViewModels::ProjectsListViewModel* ViewModel() const { return _viewModel; }
    void Appearing() override;

    Q_INVOKABLE void searchTextChanged(const QString& text);
    Q_INVOKABLE void itemTapped(Vontarel::ViewModels::ProjectSummaryViewModel* row);
    Q_INVOKABLE void syncClicked(int projectId);

private:
    ViewModels::ProjectsListViewModel* _viewModel;
};

} // namespace Vontarel::Views::Projects
