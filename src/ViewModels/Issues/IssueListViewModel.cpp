/*
 * Keeps a list of rows in step with the issues of one parent. The constructor settles the parent,
 * builds a row for each distinct issue and then subscribes to the project records. From then on an
 * added or changed issue goes through Show, which adds, refreshes or drops its row according to
 * whether the parent still holds it, while a removed one goes straight to Drop. The map _rows
 * finds a row by its record and _items holds the rows to show, so the two have to change together.
 */
#include "ViewModels/Issues/IssueListViewModel.h"

#include "Logging/Logger.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"

#include <QSet>

namespace Vontarel::ViewModels {

using Converters::ParentEntityType;
using Resx::AppResources;

namespace {

// The cast is unchecked, so only IssueListIemViewModel rows may be put into _items; the
// constructor and Append keep to that.
bool RowMatches(const QObject& row, const QString& foldedSearch)
{
    return static_cast<const IssueListIemViewModel&>(row).Matches(foldedSearch);
}

bool ListHolds(const Models::ChildList<Models::Issue>& issues, const std::shared_ptr<Models::Issue>& issue)
{
    return issues && issues->contains(issue);
}

} // namespace

IssueListViewModel::IssueListViewModel(ScreenContext screen, std::shared_ptr<ProjectRecords> records,
                                       ParentEntityType parentType, std::shared_ptr<Models::System> system,
                                       std::shared_ptr<Models::SubSystem> subSystem, std::shared_ptr<Models::Task> task,
                                       QObject* parent)
    : ObservableObject(parent)
    , _screen(screen)
    , _records(std::move(records))
    , _items(RowMatches)
{
    _parent.Type = parentType;
    _parent.Project = _records ? _records->Project() : nullptr;
    // Checked on a temporary made of copies, because the records are moved into _parent only
    // below, and only the one that fits the type.
    IssueParent{parentType, _parent.Project, system, subSystem, task}.CheckPresent();
    switch (parentType) {
    case ParentEntityType::Project:
        break;
    case ParentEntityType::System:
        _parent.System = std::move(system);
        break;
    case ParentEntityType::SubSystem:
        _parent.SubSystem = std::move(subSystem);
        break;
    case ParentEntityType::Task:
        _parent.Task = std::move(task);
        break;
    default:
        throw Error("Unrecognized parent type for Issue List.");
    }
    if (!_records)
        throw ArgumentError("project", "Project may not be null.");
    _title = parentType == ParentEntityType::Task ? AppResources::TitleTaskIssues() : AppResources::TitleIssues();
    _canAdd = Converters::ParentTypeAndUserRoleToVisible(parentType, _screen.Role());

    QList<QObject*> rows;
    QSet<int> listed;
    const auto take = [&](const Models::ChildList<Models::Issue>& issues) {
        for (const auto& issue : issues.value_or(QList<std::shared_ptr<Models::Issue>>()))
            if (issue && !listed.contains(issue->Id)) {
                listed.insert(issue->Id);
                auto* row = new IssueListIemViewModel(issue, _screen.Dates);
                _rows.insert(issue.get(), row);
                rows.append(row);
            }
    };
    if (const auto* issues = _parent.Issues())
        take(*issues);
    // A system's list also shows the issues of its sub-systems, after its own. Holds has to cover
    // the same range, or Show would drop rows that were built here.
    if (_parent.System)
        for (const auto& subSystem : _parent.System->SubSystems.value_or(QList<std::shared_ptr<Models::SubSystem>>()))
            if (subSystem)
                take(subSystem->Issues);
    _items.SetItems(std::move(rows));
    // Comes last, so that a signal finds both the map and the list already filled.
    Follow();
}

IssueListViewModel::~IssueListViewModel() = default;

bool IssueListViewModel::Holds(const std::shared_ptr<Models::Issue>& issue) const
{
    if (const auto* issues = _parent.Issues(); issues && ListHolds(*issues, issue))
        return true;
    if (!_parent.System)
        return false;
    const auto subSystems = _parent.System->SubSystems.value_or(QList<std::shared_ptr<Models::SubSystem>>());
    return std::any_of(subSystems.begin(), subSystems.end(),
                       [&](const auto& subSystem) { return subSystem && ListHolds(subSystem->Issues, issue); });
}

IssueListIemViewModel* IssueListViewModel::RowOf(const Models::Issue& issue) const
{
    // The record's address is the quick way in. The walk by id below covers another record object
    // that stands for the same issue.
    if (auto* row = _rows.value(&issue))
        return row;
    for (auto it = _rows.begin(); it != _rows.end(); ++it)
        if (it.key()->Id == issue.Id)
            return it.value();
    return nullptr;
}

void IssueListViewModel::Append(const std::shared_ptr<Models::Issue>& issue)
{
    auto* row = new IssueListIemViewModel(issue, _screen.Dates);
    _rows.insert(issue.get(), row);
    _items.Append(row);
}

void IssueListViewModel::Show(const std::shared_ptr<Models::Issue>& issue)
{
    auto* row = RowOf(*issue);
    if (!Holds(issue)) {
        // An issue that moved away from the parent.
        if (row && row->Issue() == issue)
            Drop(issue);
        return;
    }
    if (!row) {
        Append(issue);
        return;
    }
    // The row goes first: it clears its search texts, so a match made for the list afterwards
    // reads the new values.
    row->Refresh();
    _items.Refresh(row);
}

void IssueListViewModel::Drop(const std::shared_ptr<Models::Issue>& issue)
{
    // Taking the row out of the map first leaves no entry that points to a removed row. An issue
    // without a row yields null, and nothing happens.
    if (auto* row = _rows.take(issue.get()))
        _items.Remove(row);
}

void IssueListViewModel::Follow()
{
    // The records have hung the issue under its parents, or taken it out, by the time they announce it; an issue
    // that took the server's id is announced as changed and is still the same record.
    const auto follow = [this](const char* line) {
        return [this, line](const std::shared_ptr<Models::Issue>& issue) {
            if (!issue)
                return;
            Logger::Info(QString::fromLatin1(line), issue->Id, _parent.TypeName(), ParentId());
            Show(issue);
        };
    };
    connect(_records.get(), &ProjectRecords::issueAdded, this, follow("New issue {0} added to {1} {2}."));
    connect(_records.get(), &ProjectRecords::issueChanged, this, follow("Issue {0} updated on {1} {2}."));
    connect(_records.get(), &ProjectRecords::issueRemoved, this, &IssueListViewModel::Drop);
}

void IssueListViewModel::search(const QString& text)
{
    Logger::Info("User filtered to {0} on {1} {2}.", text, _parent.TypeName(), ParentId());
    _items.SetSearchText(text);
}

void IssueListViewModel::open(IssueListIemViewModel* row)
{
    // The row is compared by address before anything is read from it, so a pointer that is not in
    // the list is ignored without being dereferenced.
    if (!row || !_items.Items().contains(row))
        return;
    Logger::Info("Issue selected: {0} from issue list page.", row->Issue()->Id);
    _screen.Navigator.Push(App::Pages::IssueTab,
                           {{"project", QVariant::fromValue(_records)}, {"issue", QVariant::fromValue(row->Issue())}});
}

void IssueListViewModel::addIssue()
{
    Logger::Info("Add issue clicked on {0} {1}.", _parent.TypeName(), ParentId());
    _screen.Navigator.Push(App::Pages::AddIssue, ParentInputs());
}

// Describes the parent for the new-issue page. The constructor keeps at most one of system,
// sub-system and task, so at most one of these entries is added; for a project, the project
// records and the type are enough.
QVariantMap IssueListViewModel::ParentInputs() const
{
    QVariantMap inputs{{"project", QVariant::fromValue(_records)}, {"parentType", int(_parent.Type)}};
    if (_parent.System)
        inputs.insert("system", QVariant::fromValue(_parent.System));
    if (_parent.SubSystem)
        inputs.insert("subSystem", QVariant::fromValue(_parent.SubSystem));
    if (_parent.Task)
        inputs.insert("task", QVariant::fromValue(_parent.Task));
    return inputs;
}

} // namespace Vontarel::ViewModels
