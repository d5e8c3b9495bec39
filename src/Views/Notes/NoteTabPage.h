#pragma once

// One note's tabs under "Note": its details, then its own files.

#include "ViewModels/Notes/NoteTabViewModel.h"
#include "Views/Shell/TabbedPage.h"

namespace Vontarel::Views::Notes {

class NoteTabPage : public Shell::TabbedPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::NoteTabViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant issue MEMBER _issue)
    Q_PROPERTY(QVariant task MEMBER _task)
    Q_PROPERTY(QVariant note MEMBER _note)

public:
    explicit NoteTabPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::NoteTabViewModel* ViewModel();

protected:
    void componentComplete() override;

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _issue;
    QVariant _task;
    QVariant _note;
    ViewModels::NoteTabViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Notes
