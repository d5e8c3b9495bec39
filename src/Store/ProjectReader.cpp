#include "Store/ProjectReader.h"

#include "Core/Text.h"
#include "Store/Tables.h"

#include <QHash>
#include <QSet>

namespace Vontarel::Store {
namespace {

template <typename Record>
using Records = QList<std::shared_ptr<Record>>;

/// Every child list of the record present and empty.
template <typename Record>
void PresentLists(Record& record)
{
    Models::ForEachField<Record>([&](const auto& field) {
        using Member = typename std::remove_cvref_t<decltype(field)>::MemberType;
        if constexpr (!IsColumn<Member>)
            (record.*field.Pointer).emplace();
    });
}

template <IsStored Record>
Records<Record> ReadAll(Connection& connection)
{
    // In the order stored, which is the order of the download: users are keyed by their text id, so by rowid.
    auto& statement = connection.Prepare(SchemaOf<Record>().SelectAll + " ORDER BY rowid");
    Records<Record> records;
    Row<Record> row;
    while (statement.Step()) {
        ReadColumns(statement, row);
        auto record = std::make_shared<Record>(std::move(row.Model));
        PresentLists(*record);
        records.append(std::move(record));
        row = {};
    }
    statement.Reset();
    return records;
}

template <typename Record>
QMultiHash<int, Record*> ById(const Records<Record>& records)
{
    QMultiHash<int, Record*> index;
    index.reserve(records.size());
    for (const auto& record : records)
        index.insert(record->Id, record.get());
    return index;
}

/// Hangs each child under every parent whose id its column names, in the order of the children.
template <typename Parent, typename Child>
void Attach(const QMultiHash<int, Parent*>& parents, Models::ChildList<Child> Parent::* list,
            const Records<Child>& children, int Child::* column)
{
    for (const auto& child : children) {
        const int parentId = (*child).*column;
        if (parentId == 0)
            continue;
        for (auto found = parents.constFind(parentId); found != parents.cend() && found.key() == parentId; ++found)
            ((*found)->*list)->append(child);
    }
}

template <typename Parent>
void AttachIssues(Connection& connection, IssueOwner owner, const QMultiHash<int, Parent*>& parents,
                  Models::ChildList<Models::Issue> Parent::* list, const QMultiHash<int, Models::Issue*>& issues,
                  const QHash<Models::Issue*, std::shared_ptr<Models::Issue>>& shared)
{
    const auto& table = LinkTableOf(owner);
    auto& links = connection.Prepare(std::string("SELECT \"IssueId\", \"") + table.OwnerColumn + "\" FROM \""
                                     + table.Name + "\" ORDER BY \"Id\"");
    while (links.Step()) {
        const int issueId = links.Int(0);
        const int ownerId = links.Int(1);
        const auto issue = issues.constFind(issueId);
        if (issue == issues.cend())
            continue;
        for (auto found = parents.constFind(ownerId); found != parents.cend() && found.key() == ownerId; ++found)
            ((*found)->*list)->append(shared.value(*issue));
    }
    links.Reset();
}

/// The group tree from the groups without a parent down, each group once.
void BuildGroupTree(Models::Project& project, const Records<Models::SystemGroup>& groups)
{
    QMultiHash<int, std::shared_ptr<Models::SystemGroup>> byParent;
    for (auto group = groups.crbegin(); group != groups.crend(); ++group)
        if ((*group)->ParentId)
            byParent.insert(*(*group)->ParentId, *group);
    QSet<const Models::SystemGroup*> seen;
    std::function<void(Models::SystemGroup&)> grow = [&](Models::SystemGroup& group) {
        seen.insert(&group);
        // QMultiHash gives the latest insertion first: the groups went in from the last, so these come in order.
        for (auto child = byParent.constFind(group.Id); child != byParent.cend() && child.key() == group.Id; ++child) {
            // A group already in the tree is not hung again, which also stops a cycle of ParentIds.
            if (seen.contains(child->get()))
                continue;
            group.Children->append(*child);
            grow(**child);
        }
    };
    for (const auto& group : groups) {
        if (group->ParentId)
            continue;
        project.Systems->append(group);
        grow(*group);
    }
}

} // namespace

QStringList SplitList(const QString& text)
{
    if (IsBlank(text))
        return {};
    return text.split(u',', Qt::SkipEmptyParts);
}

std::shared_ptr<Models::Project> ReadProject(Connection& connection, int id)
{
    const auto row = SelectFirst<Models::Project>(connection, "WHERE \"Id\" = ? ORDER BY \"LocalId\"", id);
    if (!row)
        return nullptr;
    auto project = std::make_shared<Models::Project>(row->Model);
    PresentLists(*project);
    project->IssuePriorities = SplitList(row->Extra.IssuePrioritiesString);
    project->IssueCategories = SplitList(row->Extra.IssueCategoriesString);

    *project->Users = ReadAll<Models::ApplicationUser>(connection);
    *project->SubSystemTypes = ReadAll<Models::SubSystemType>(connection);
    *project->SystemTypes = ReadAll<Models::SystemType>(connection);

    const auto groups = ReadAll<Models::SystemGroup>(connection);
    const auto systems = ReadAll<Models::System>(connection);
    const auto properties = ReadAll<Models::SystemProperty>(connection);
    const auto subSystems = ReadAll<Models::SubSystem>(connection);
    const auto tasks = ReadAll<Models::Task>(connection);
    const auto tables = ReadAll<Models::Table>(connection);
    const auto tableRows = ReadAll<Models::TableRow>(connection);
    const auto cells = ReadAll<Models::TableCell>(connection);
    const auto issues = ReadAll<Models::Issue>(connection);
    const auto notes = ReadAll<Models::Note>(connection);
    const auto files = ReadAll<Models::File>(connection);

    const QMultiHash<int, Models::Project*> projects{{project->Id, project.get()}};
    const auto groupIndex = ById(groups);
    const auto systemIndex = ById(systems);
    const auto subSystemIndex = ById(subSystems);
    const auto taskIndex = ById(tasks);
    const auto tableIndex = ById(tables);
    const auto rowIndex = ById(tableRows);
    const auto issueIndex = ById(issues);
    const auto noteIndex = ById(notes);

    Attach(groupIndex, &Models::SystemGroup::Systems, systems, &Models::System::SystemGroupModelId);
    Attach(systemIndex, &Models::System::SystemProperties, properties, &Models::SystemProperty::SystemId);
    Attach(systemIndex, &Models::System::SubSystems, subSystems, &Models::SubSystem::SystemModelId);
    Attach(systemIndex, &Models::System::Tasks, tasks, &Models::Task::SystemId);
    Attach(subSystemIndex, &Models::SubSystem::Tasks, tasks, &Models::Task::SubSystemId);
    Attach(taskIndex, &Models::Task::Tables, tables, &Models::Table::TaskModelId);
    Attach(tableIndex, &Models::Table::Rows, tableRows, &Models::TableRow::TableModelId);
    Attach(rowIndex, &Models::TableRow::Cells, cells, &Models::TableCell::TableRowModelId);

    Attach(projects, &Models::Project::Notes, notes, &Models::Note::ProjectId);
    Attach(systemIndex, &Models::System::Notes, notes, &Models::Note::SystemId);
    Attach(subSystemIndex, &Models::SubSystem::Notes, notes, &Models::Note::SubSystemId);
    Attach(taskIndex, &Models::Task::Notes, notes, &Models::Note::TaskId);
    Attach(issueIndex, &Models::Issue::Notes, notes, &Models::Note::IssueId);

    Attach(projects, &Models::Project::Files, files, &Models::File::ProjectId);
    Attach(systemIndex, &Models::System::Files, files, &Models::File::SystemId);
    Attach(subSystemIndex, &Models::SubSystem::Files, files, &Models::File::SubSystemId);
    Attach(taskIndex, &Models::Task::Files, files, &Models::File::TaskId);
    Attach(issueIndex, &Models::Issue::Files, files, &Models::File::IssueId);
    Attach(noteIndex, &Models::Note::Files, files, &Models::File::NoteId);

    QHash<Models::Issue*, std::shared_ptr<Models::Issue>> sharedIssues;
    sharedIssues.reserve(issues.size());
    for (const auto& issue : issues)
        sharedIssues.insert(issue.get(), issue);
    AttachIssues(connection, IssueOwner::System, systemIndex, &Models::System::Issues, issueIndex, sharedIssues);
    AttachIssues(connection, IssueOwner::SubSystem, subSystemIndex, &Models::SubSystem::Issues, issueIndex,
                 sharedIssues);
    AttachIssues(connection, IssueOwner::Task, taskIndex, &Models::Task::Issues, issueIndex, sharedIssues);

    BuildGroupTree(*project, groups);
    *project->Worklist = tasks;
    *project->Issues = issues;
    return project;
}

std::shared_ptr<Models::Issue> ReadIssue(Connection& connection, int id)
{
    const auto row = FindById<Models::Issue>(connection, id);
    if (!row)
        return nullptr;
    auto issue = ToModel(*row);
    PresentLists(*issue);
    for (auto& noteRow : Select<Models::Note>(connection, "WHERE \"IssueId\" = ? ORDER BY \"LocalId\"", id)) {
        auto note = ToModel(noteRow);
        PresentLists(*note);
        for (const auto& fileRow :
             Select<Models::File>(connection, "WHERE \"NoteId\" = ? ORDER BY \"LocalId\"", note->Id))
            note->Files->append(ToModel(fileRow));
        issue->Notes->append(std::move(note));
    }
    for (const auto& fileRow : Select<Models::File>(connection, "WHERE \"IssueId\" = ? ORDER BY \"LocalId\"", id))
        issue->Files->append(ToModel(fileRow));
    return issue;
}

} // namespace Vontarel::Store
