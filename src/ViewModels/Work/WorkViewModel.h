#pragma once
// The work tab of a project, a system or a sub-system: the parent's tasks in work groups, filtered by the page's
// search bar. Under a project the groups of its own tasks come first, then those of its systems' tasks, then its
// sub-systems'; a task of a system's sub-system is counted in one group of each. Within each, the groups stand in
// the order their first tasks come in, and nothing is sorted.
//
// The groups follow the open project's records: a task hung under the parent joins the first group of its
// category and parent, whatever its association says, or opens one at the end; a changed task is counted again in
// every group that holds it, and moves when its category or parent changed; a deleted one leaves its groups, which
// stay, and joins again as a new one should it return. A task that the synchronisation pass gave its server id is
// the same record, and stays where it was.
#include "App/ObservableObject.h"
#include "ViewModels/Issues/IssueParent.h"
#include "ViewModels/Shared/ScreenContext.h"
#include "ViewModels/Shared/SearchableList.h"
#include "ViewModels/Work/WorkViewItem.h"

#include <QHash>

namespace Vontarel::ViewModels {

class ProjectRecords;

class WorkViewModel : public App::ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the work tab")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString filterName READ FilterName CONSTANT)
    Q_PROPERTY(bool canAdd READ CanAdd CONSTANT)
    Q_PROPERTY(Vontarel::ViewModels::SearchableList* items READ Items CONSTANT)

public:
    /// The records of the type's parent must be given; the others may be null and are ignored. The project is the
    /// records' own.
    WorkViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                  Converters::ParentEntityType parentType, std::shared_ptr<Models::System> system,
                  std::shared_ptr<Models::SubSystem> subSystem, QObject* parent = nullptr);
    ~WorkViewModel() override;

    QString Title() const;
    QString FilterName() const;
    /// Whether the add button shows: not for either guest role, as signed in when the tab opened.
    bool CanAdd() const { return _canAdd; }
    SearchableList* Items() { return &_items; }
    /// The groups in their order, matching the search or not.
    QList<WorkViewItem*> Groups() const;
    const IssueParent& Parent() const { return _parent; }
    int ParentId() const { return _parent.Id(); }
    /// The caption of the parent: "Project", or the system's or sub-system's name.
    QString ParentTitle() const;

    /// Shows the groups whose category, or else association, holds the text, whatever its case; an empty text
    /// shows them all.
    Q_INVOKABLE void search(const QString& text);
    /// Opens the group's tasks in a work list.
    Q_INVOKABLE void open(Vontarel::ViewModels::WorkViewItem* group);
    /// Opens the new-task form for the parent, as the project's tree holds it.
    Q_INVOKABLE void addTask();

    /// The work list's title for the group: the last name of its association's path ("Level 2 / AHU-1" gives
    /// "AHU-1"), or the parent's caption for a group of the project itself or without a path.
    QString WorkListTitle(const WorkViewItem& group) const;

private:
    const Models::ChildList<Models::Task>& ParentTasks() const;
    bool Belongs(const Models::Task& task) const;
    QList<WorkGroupKey> KeysOf(const Models::Task& task) const;
    /// Puts the task, once, into the first group on the list that takes its key, making one last on the list when
    /// none does.
    void Join(const WorkGroupKey& key, const std::shared_ptr<Models::Task>& task);
    void Follow();
    void Added(const std::shared_ptr<Models::Task>& task);
    void Changed(const std::shared_ptr<Models::Task>& task);
    void Removed(const std::shared_ptr<Models::Task>& task);
    QVariantMap ParentInputs() const;

    ScreenContext _screen;
    std::shared_ptr<ProjectRecords> _records;
    IssueParent _parent;
    bool _canAdd = false;
    SearchableList _items;
    /// The groups each task stands in.
    QHash<const Models::Task*, QList<WorkViewItem*>> _memberOf;
};

/// The parent of a work tab or a work list: a project, a system or a sub-system, whose record and the records must
/// be given. `screen` names the screen in the error for any other type.
IssueParent WorkParent(const std::shared_ptr<ProjectRecords>& records, Converters::ParentEntityType type,
                       std::shared_ptr<Models::System> system, std::shared_ptr<Models::SubSystem> subSystem,
                       const QString& screen);

/// The system of that id in the group's subtree, a group's own systems before its child groups; none when absent.
std::shared_ptr<Models::System> FindSystem(const Models::SystemGroup& group, int systemId);
/// The sub-system of that id under the systems of the group's subtree, in the same order.
std::shared_ptr<Models::SubSystem> FindSubSystem(const Models::SystemGroup& group, int subSystemId);

} // namespace Vontarel::ViewModels

// A work list is handed the group's tasks among its inputs.
Q_DECLARE_METATYPE(QList<std::shared_ptr<Vontarel::Models::Task>>)
