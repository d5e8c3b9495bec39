#pragma once

// The files tab of an issue, a task or a note: its attachments, each picture viewable, and the buttons that
// attach a photo or a picked picture for a user who may.

#include "ViewModels/Files/FileListViewModel.h"
#include "Views/Shell/Page.h"

namespace Vontarel::Views::Files {

class FileListPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::FileListViewModel* viewModel READ ViewModel CONSTANT)
    // The inputs. "project" is the project's records; "parentType" the ParentEntityType as an int; the parent
    // is one of "issue", "task" and "note".
    Q_PROPERTY(QVariant project MEMBER _project)
    Q_PROPERTY(int parentType MEMBER _parentType)
    Q_PROPERTY(QVariant issue MEMBER _issue)
    Q_PROPERTY(QVariant task MEMBER _task)
    Q_PROPERTY(QVariant note MEMBER _note)

public:
    explicit FileListPage(QQuickItem* parent = nullptr);

    /// Made at the first read, once the inputs are in; none when they do not fit.
    ViewModels::FileListViewModel* ViewModel();

private:
    QVariant _project;
    int _parentType = 0;
    QVariant _issue;
    QVariant _task;
    QVariant _note;
    ViewModels::FileListViewModel* _viewModel = nullptr;
    bool _made = false;
};

} // namespace Vontarel::Views::Files
