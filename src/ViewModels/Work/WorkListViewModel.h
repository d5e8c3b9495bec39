#pragma once
// The tasks of one work group, one row each, opened from the work tab of a project, a system or a sub-system. At
// open they stand by category, in the user's alphabetical order with a missing category first, then by position;
// tasks equal in both keep the order they came in.
//
// The rows follow the open project's records, one row at a time and never by a reset: a task added under the
// list's parent joins at the end when it is of the list's category, once; a changed task shows anew where it
// stands, one that the synchronisation pass gave its server id included, since it is the same record; a deleted one
// goes; a note or a file added to or taken from a listed task switches its row's icon.
#include "App/BaseViewModel.h"
#include "ViewModels/Issues/IssueParent.h"
#include "ViewModels/Shared/ScreenContext.h"
#include "ViewModels/Shared/SearchableList.h"
#include "ViewModels/Work/WorkListItem.h"

#include <QHash>

namespace Vontarel::ViewModels {

class ProjectRecords;

class WorkListViewModel : public App::BaseViewModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the work list page")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(Vontarel::ViewModels::SearchableList* items READ Items CONSTANT)

public:
    /// The records of the type's parent must be given, the other one may be null and is ignored. `tasks` are the
    /// group's own records, of the category `category`.
    WorkListViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                      Converters::ParentEntityType parentType, std::shared_ptr<Models::System> system,
                      std::shared_ptr<Models::SubSystem> subSystem, QString title, QString category,
                      QList<std::shared_ptr<Models::Task>> tasks, QObject* parent = nullptr);
    ~WorkListViewModel() override;

    QString Title() const { return _title; }
    SearchableList* Items() { return &_items; }
    /// The rows in their order.
    QList<WorkListItem*> Rows() const;
    const IssueParent& Parent() const { return _parent; }
    int ParentId() const { return _parent.Id(); }

    /// Opens the row's task in its tabs.
    Q_INVOKABLE void open(Vontarel::ViewModels::WorkListItem* row);

private:
    void Follow();
    /// Whether a task new to the project belongs here: of the list's category, and under the list's parent by an
    /// id of the parent's kind that is not 0.
    bool Joins(const Models::Task& task) const;
    void Append(const std::shared_ptr<Models::Task>& task);
    void Show(const std::shared_ptr<Models::Task>& task);
    void Drop(const std::shared_ptr<Models::Task>& task);
    /// Shows anew the row of the task of that id, after one of its notes or files came or went.
    void ShowTask(int taskId);

    ScreenContext _screen;
    std::shared_ptr<ProjectRecords> _records;
    IssueParent _parent;
    QString _title;
    QString _category;
    SearchableList _items;
    QHash<const Models::Task*, WorkListItem*> _rows;
};

/// The tasks in the work list's order: by category, a missing one first, then by position; stable.
QList<std::shared_ptr<Models::Task>> WorkListOrder(QList<std::shared_ptr<Models::Task>> tasks);

} // namespace Vontarel::ViewModels
