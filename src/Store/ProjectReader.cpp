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
    // In the server's order, by id; a record made on the device, under its temporary id, after the others. Users
    // are keyed by their text id, and keep the order of the download.
    static const std::string order = TableOf<Record>::Keyed ? " ORDER BY \"Id\", \"LocalId\"" : " ORDER BY rowid";
    auto& statement = connection.Prepare(SchemaOf<Record>().SelectAll + order);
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

/// One kind of parent a child may hang under: the parents by id, their list, and the child's id of it.
template <typename Parent, typename Child>
struct Under
{
    const QMultiHash<int, Parent*>& Parents;
    Models::ChildList<Child> Parent::* List;
    int Child::* Column;

    /// Hangs the child there when its id names such a parent.
    bool Take(const std::shared_ptr<Child>& child) const
    {
        const int parentId = (*child).*Column;
        auto found = parentId == 0 ? Parents.cend() : Parents.constFind(parentId);
        if (found == Parents.cend())
            return false;
        for (; found != Parents.cend() && found.key() == parentId; ++found)
            ((*found)->*List)->append(child);
        return true;
    }
};

/// Hangs each child under the first of the kinds of parent that it names and that the store holds.
template <typename Child, typename... Parents>
void AttachToFirst(const Records<Child>& children, const Under<Parents, Child>&... parents)
{
    for (const auto& child : children)
        (parents.Take(child) || ...);
}

/// Hangs each issue under the parents of one kind that its link rows name, in the order of the issues.
template <typename Parent>
void AttachIssues(Connection& connection, IssueOwner owner, const QMultiHash<int, Parent*>& parents,
                  Models::ChildList<Models::Issue> Parent::* list, const Records<Models::Issue>& issues)
{
    const auto& table = LinkTableOf(owner);
    auto& links = connection.Prepare(std::string("SELECT \"IssueId\", \"") + table.OwnerColumn + "\" FROM \""
                                     + table.Name + "\"");
    QMultiHash<int, int> ownersOf;
    while (links.Step())
        ownersOf.insert(links.Int(0), links.Int(1));
    links.Reset();
    for (const auto& issue : issues)
        for (auto ownerId = ownersOf.constFind(issue->Id); ownerId != ownersOf.cend() && ownerId.key() == issue->Id;
             ++ownerId)
            for (auto found = parents.constFind(*ownerId); found != parents.cend() && found.key() == *ownerId; ++found)
                ((*found)->*list)->append(issue);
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

    AttachToFirst(systems, Under(groupIndex, &Models::SystemGroup::Systems, &Models::System::SystemGroupModelId));
    AttachToFirst(properties, Under(systemIndex, &Models::System::SystemProperties, &Models::SystemProperty::SystemId));
    AttachToFirst(subSystems, Under(systemIndex, &Models::System::SubSystems, &Models::SubSystem::SystemModelId));
    // A task hangs under its sub-system, or else its system; the Worklist holds them all.
    AttachToFirst(tasks, Under(subSystemIndex, &Models::SubSystem::Tasks, &Models::Task::SubSystemId),
                  Under(systemIndex, &Models::System::Tasks, &Models::Task::SystemId));
    AttachToFirst(tables, Under(taskIndex, &Models::Task::Tables, &Models::Table::TaskModelId));
    AttachToFirst(tableRows, Under(tableIndex, &Models::Table::Rows, &Models::TableRow::TableModelId));
    AttachToFirst(cells, Under(rowIndex, &Models::TableRow::Cells, &Models::TableCell::TableRowModelId));

    // A note or a file hangs under its most specific parent only, as the download has it.
    AttachToFirst(notes, Under(issueIndex, &Models::Issue::Notes, &Models::Note::IssueId),
                  Under(taskIndex, &Models::Task::Notes, &Models::Note::TaskId),
                  Under(subSystemIndex, &Models::SubSystem::Notes, &Models::Note::SubSystemId),
                  Under(systemIndex, &Models::System::Notes, &Models::Note::SystemId),
                  Under(projects, &Models::Project::Notes, &Models::Note::ProjectId));
    AttachToFirst(files, Under(noteIndex, &Models::Note::Files, &Models::File::NoteId),
                  Under(issueIndex, &Models::Issue::Files, &Models::File::IssueId),
                  Under(taskIndex, &Models::Task::Files, &Models::File::TaskId),
                  Under(subSystemIndex, &Models::SubSystem::Files, &Models::File::SubSystemId),
                  Under(systemIndex, &Models::System::Files, &Models::File::SystemId),
                  Under(projects, &Models::Project::Files, &Models::File::ProjectId));

    AttachIssues(connection, IssueOwner::System, systemIndex, &Models::System::Issues, issues);
    AttachIssues(connection, IssueOwner::SubSystem, subSystemIndex, &Models::SubSystem::Issues, issues);
    AttachIssues(connection, IssueOwner::Task, taskIndex, &Models::Task::Issues, issues);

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
