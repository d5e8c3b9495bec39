#pragma once
// The issues of one project, system, sub-system or task as rows, filtered by the page's search bar. A project
// lists every issue, a system its own and its sub-systems' issues, a sub-system or a task its own; each issue
// once, in the records' order, a new one last. The rows follow the open project's records: an issue hung under
// the parent appends a row, a changed one shows anew (and shows or hides as it now matches the search), a deleted
// one goes, and one that the synchronisation pass gave its server id keeps its row.
#include "App/ObservableObject.h"
#include "ViewModels/Issues/IssueListIemViewModel.h"
#include "ViewModels/Issues/IssueParent.h"
#include "ViewModels/Shared/ScreenContext.h"
#include "ViewModels/Shared/SearchableList.h"

#include <QHash>

namespace Vontarel::ViewModels {

class ProjectRecords;

class IssueListViewModel : public App::ObservableObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the issue list page")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(bool canAdd READ CanAdd CONSTANT)
    Q_PROPERTY(Vontarel::ViewModels::SearchableList* items READ Items CONSTANT)

public:
    /// The records of the type's parent must be given; the others may be null and are ignored. The project is the
    /// records' own.
    IssueListViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                       Converters::ParentEntityType parentType, std::shared_ptr<Models::System> system,
                       std::shared_ptr<Models::SubSystem> subSystem, std::shared_ptr<Models::Task> task,
                       QObject* parent = nullptr);
    ~IssueListViewModel() override;

    QString Title() const { return _title; }
    /// Whether the add button shows: by the parent type and the role of the user when the list opened.
    bool CanAdd() const { return _canAdd; }
    SearchableList* Items() { return &_items; }
    const IssueParent& Parent() const { return _parent; }
    int ParentId() const { return _parent.Id(); }

    /// Shows the rows one of whose texts holds the text, whatever its case; an empty text shows them all.
    Q_INVOKABLE void search(const QString& text);
    /// Opens the row's issue in its tabs.
    Q_INVOKABLE void open(Vontarel::ViewModels::IssueListIemViewModel* row);
    /// Opens the new-issue form for the parent.
    Q_INVOKABLE void addIssue();

    /// What the new-issue form is given: the records, the parent type and the parent.
    QVariantMap ParentInputs() const;

private:
    void Follow();
    /// Whether the parent lists the issue: it, or for a system one of its sub-systems, holds the record.
    bool Holds(const std::shared_ptr<Models::Issue>& issue) const;
    /// The row of that record, or else of a record with its id; none when there is none.
    IssueListIemViewModel* RowOf(const Models::Issue& issue) const;
    void Append(const std::shared_ptr<Models::Issue>& issue);
    void Show(const std::shared_ptr<Models::Issue>& issue);
    void Drop(const std::shared_ptr<Models::Issue>& issue);

    ScreenContext _screen;
    std::shared_ptr<ProjectRecords> _records;
    IssueParent _parent;
    QString _title;
    bool _canAdd = false;
    SearchableList _items;
    QHash<const Models::Issue*, IssueListIemViewModel*> _rows;
};

} // namespace Vontarel::ViewModels
