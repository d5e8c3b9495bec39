#pragma once

// The opened project: its name and the badge of waiting changes in the header, and its tabs. Everyone but a guest
// has the systems tree first; the work and the issues follow.

#include "ViewModels/Projects/ProjectViewModel.h"
#include "Views/Shell/TabbedPage.h"

namespace Vontarel::Views::Projects {

class ProjectTabPage : public Shell::TabbedPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::ProjectViewModel* viewModel READ ViewModel CONSTANT)
    /// The input: the project's records. Without it the page shows nothing.
    Q_PROPERTY(QVariant project READ Project WRITE SetProject)

public:
    explicit ProjectTabPage(QQuickItem* parent = nullptr);

    ViewModels::ProjectViewModel* ViewModel() const { return _viewModel; }
    QVariant Project() const;
    void SetProject(const QVariant& project);

protected:
    void componentComplete() override;

private:
    std::shared_ptr<ViewModels::ProjectRecords> _records;
    ViewModels::ProjectViewModel* _viewModel = nullptr;
};

} // namespace Vontarel::Views::Projects
