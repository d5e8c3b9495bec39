#pragma once

// The files tab of an issue, a task or a note: its attachments, each picture viewable, and the buttons that
// attach a photo or a picked picture for a user who may.

#include "ViewModels/Files/FileListViewModel.h"
#include "Views/Shell/Page.h"

#include <optional>

namespace Vontarel::Views::Files {

class FileListPage : public Shell::Page
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::FileListViewModel* viewModel READ ViewModel CONSTANT)
    // The inputs. "project" is the project's records; "parentType" the ParentEntityType as an int; the parent
    // is one of "issue", "task" and "note".
    Q_PROPERTY(QVariant project READ Project WRITE SetProject)
    Q_PROPERTY(int parentType READ ParentType WRITE SetParentType)
    Q_PROPERTY(QVariant issue READ Issue WRITE SetIssue)
    Q_PROPERTY(QVariant task READ Task WRITE SetTask)
    Q_PROPERTY(QVariant note READ Note WRITE SetNote)

public:
    explicit FileListPage(QQuickItem* parent = nullptr);

    ViewModels::FileListViewModel* ViewModel() const { return _viewModel; }
    QVariant Project() const;
    void SetProject(const QVariant& project);
    int ParentType() const { return _kind.value_or(0); }
    void SetParentType(int kind);
    QVariant Issue() const;
    void SetIssue(const QVariant& issue);
    QVariant Task() const;
    void SetTask(const QVariant& task);
    QVariant Note() const;
    void SetNote(const QVariant& note);

protected:
    void componentComplete() override;

private:
    /// The inputs come in any order: the view model is made once the project, the kind and its parent are in.
    void InputsChanged();

    std::shared_ptr<ViewModels::ProjectRecords> _records;
    std::optional<int> _kind;
    ViewModels::FileParent _parent;
    ViewModels::FileListViewModel* _viewModel = nullptr;
};

} // namespace Vontarel::Views::Files
