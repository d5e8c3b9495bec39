#pragma once

// The details tab of one note: the text, wrapped so that a long note can be read, and who entered and last
// edited it. A user who may edit taps the text for its editor.

#include "ViewModels/Notes/NoteDetailsViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Notes {

class NoteDetailsPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::NoteDetailsViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant issue MEMBER _issue)
    Q_PROPERTY(QVariant task MEMBER _task)
    Q_PROPERTY(QVariant note MEMBER _note)

public:
    explicit NoteDetailsPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::NoteDetailsViewModel* ViewModel();

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _issue;
    QVariant _task;
    QVariant _note;
    ViewModels::NoteDetailsViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Notes
