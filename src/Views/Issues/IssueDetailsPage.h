#pragma once

// The details tab of one issue: Add Response above the issue's fields, which scroll beneath it. A field the user
// may edit shows the edit glyph and opens its editor when tapped; the others show their value only.

#include "ViewModels/Issues/IssueDetailsViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Issues {

class IssueDetailsPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::IssueDetailsViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(QVariant issue MEMBER _issue)

public:
    explicit IssueDetailsPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::IssueDetailsViewModel* ViewModel();

private:
    QVariant _project;
    QVariant _issue;
    ViewModels::IssueDetailsViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Issues
