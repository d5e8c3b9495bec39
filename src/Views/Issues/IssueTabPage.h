#pragma once

// One issue's tabs under its identifier: its details, then its notes (the responses) and its files.

#include "ViewModels/Issues/IssueTabViewModel.h"
#include "Views/Shell/TabbedPage.h"

namespace Vontarel::Views::Issues {

class IssueTabPage : public Shell::TabbedPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::IssueTabViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(QVariant issue MEMBER _issue)

public:
    explicit IssueTabPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::IssueTabViewModel* ViewModel();

protected:
    void componentComplete() override;

private:
    QVariant _project;
    QVariant _issue;
    ViewModels::IssueTabViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Issues
