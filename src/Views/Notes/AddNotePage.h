#pragma once

// The new-note form: Add Note and Cancel at the top, then the text and the attachments. It closes itself when
// its view model is done.

#include "ViewModels/Notes/AddNoteViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Notes {

class AddNotePage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::AddNoteViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant issue MEMBER _issue)
    Q_PROPERTY(QVariant task MEMBER _task)

public:
    explicit AddNotePage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::AddNoteViewModel* ViewModel();

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _issue;
    QVariant _task;
    ViewModels::AddNoteViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Notes
