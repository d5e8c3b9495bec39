#pragma once

// The project's systems tree, the first tab of its tab page: a search bar over the rows on show. A group's tap
// opens or closes it; a system's or sub-system's opens its tab page over the whole project's.

#include "ViewModels/Systems/SystemsTreeViewViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Systems {

class SystemsTreeViewPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::SystemsTreeViewViewModel* viewModel READ ViewModel CONSTANT)
    /// The input: the project's records. Without it the tree is empty.
    Q_PROPERTY(QVariant project READ Project WRITE SetProject)

public:
    explicit SystemsTreeViewPage(QQuickItem* parent = nullptr);

    ViewModels::SystemsTreeViewViewModel* ViewModel() const { return _viewModel; }
    QVariant Project() const;
    void SetProject(const QVariant& project);

    Q_INVOKABLE void searchTextChanged(const QString& text);

protected:
    void componentComplete() override;

private:
    std::shared_ptr<ViewModels::ProjectRecords> _records;
    ViewModels::SystemsTreeViewViewModel* _viewModel = nullptr;
};

} // namespace Vontarel::Views::Systems
