#pragma once

// The notes tab of an issue or a task: an Add Note button for every role over the notes as rows. A tap on a row
// opens the note's tabs; the rows follow the open project's records.

#include "ViewModels/Notes/NoteListViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Notes {

class NoteListPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::NoteListViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant issue MEMBER _issue)
    Q_PROPERTY(QVariant task MEMBER _task)

public:
    explicit NoteListPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::NoteListViewModel* ViewModel();

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _issue;
    QVariant _task;
    ViewModels::NoteListViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Notes
