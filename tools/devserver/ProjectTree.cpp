/*
 * Builds the JSON for one project's full tree and the summary list for an account. The tree is
 * assembled as text from the bottom up: each record's own JSON is reused, and its child lists are
 * spliced in before the closing brace. The passes must keep their order, since each reads sets and
 * maps that earlier ones filled: files go into notes, notes into issues, issues into tasks, and
 * all of these into subsystems and systems. Download keeps the finished text for each project
 * until the store's version changes.
 */
#include "ProjectTree.h"

#include <QHash>
#include <QJsonDocument>
#include <QSet>

#include <initializer_list>
#include <utility>
#include <vector>

namespace Vontarel::DevServer::ProjectTree {

namespace {

using Texts = std::vector<QByteArray>;
using TextsById = QHash<int, Texts>;

// The size is worked out first so that the text is allocated once. It counts a comma for every
// element, one more than needed: three texts of 10 bytes reserve 35 and use 34. An empty list
// gives "[]".
QByteArray Join(const Texts& texts)
{
    qsizetype size = 2;
    for (const auto& text : texts)
        size += text.size() + 1;
    QByteArray joined;
    joined.reserve(size);
    joined += '[';
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i)
            joined += ',';
        joined += texts[i];
    }
    joined += ']';
    return joined;
}

/// The record's text with its child collections added at the end.
QByteArray Extend(const QByteArray& record, std::initializer_list<std::pair<const char*, QByteArray>> lists)
{
    // Cuts off the closing brace, so {"Id":5} with an empty Files list becomes
    // {"Id":5,"Files":[]}. The record's text must end in that brace, with no white space after it,
    // and hold at least one member, because a comma is written before every list. Names go in
    // unescaped, so they must be plain literals.
    QByteArray text = record.left(record.size() - 1);
    for (const auto& [name, list] : lists)
        text += ",\"" + QByteArray(name) + "\":" + list;
    text += '}';
    return text;
}

// A parent without children gets "[]", so every list is present in the answer even when it is
// empty.
QByteArray ListOf(const TextsById& byParent, int id)
{
    const auto found = byParent.constFind(id);
    return found == byParent.cend() ? QByteArray("[]") : Join(*found);
}

// A missing, null or non-numeric field reads as 0, which the code below treats as no link.
int Member(const Entry& entry, const char* name)
{
    return entry.Value[name].toInt();
}

/// Builds one project's answer; each step hangs the records of one kind under the texts made before it.
class Builder
{
public:
    Builder(const Store& store, int projectId)
        : _store(store)
        , _projectId(projectId)
    {
    }

    // Good for one call per Builder, since the passes append to the members and a second call
    // would list records twice.
    QByteArray Build(const Entry& project)
    {
        CollectTree();
        const TextsById tables = RenderTables();
        RenderFiles();
        RenderNotes();
        RenderIssues();
        RenderTasks(tables);
        const TextsById subSystems = RenderSubSystems();
        const TextsById systems = RenderSystems(subSystems);

        Texts users;
        // Users are chosen by account, so those of other companies in the project's account are
        // listed too.
        const int account = _store.AccountOfCompany(Member(project, "CompanyModelId"));
        for (const auto& [id, user] : _store.Users())
            if (_store.AccountOfUser(user.Value) == account)
                users.push_back(user.Json());
        return Extend(project.Json(), {
                                          {"Systems", RenderGroups(systems)},
                                          {"Issues", Join(_allIssues)},
                                          {"Worklist", Join(_allTasks)},
                                          {"Notes", ListOf(_notesOf[Kind::Project], _projectId)},
                                          {"Files", ListOf(_filesOf[Kind::Project], _projectId)},
                                          {"Users", Join(users)},
                                          {"SystemTypes", All(Kind::SystemType)},
                                          {"SubSystemTypes", All(Kind::SubSystemType)},
                                      });
    }

private:
    // Groups, systems and subsystems are narrowed level by level, each using the set filled just
    // before it. Tasks and issues can hang at several levels, so the store is asked for their
    // project instead.
    void CollectTree()
    {
        for (const auto& [id, group] : _store.Records(Kind::SystemGroup).Rows)
            if (Member(group, "ProjectId") == _projectId)
                _groups.insert(id);
        for (const auto& [id, system] : _store.Records(Kind::System).Rows)
            if (_groups.contains(Member(system, "SystemGroupModelId")))
                _systems.insert(id);
        for (const auto& [id, subSystem] : _store.Records(Kind::SubSystem).Rows)
            if (_systems.contains(Member(subSystem, "SystemModelId")))
                _subSystems.insert(id);
        for (const auto& [id, task] : _store.Records(Kind::Task).Rows)
            if (_store.ProjectOf(Kind::Task, task.Value) == _projectId)
                _tasks.insert(id);
        for (const auto& [id, issue] : _store.Records(Kind::Issue).Rows)
            if (_store.ProjectOf(Kind::Issue, issue.Value) == _projectId)
                _issues.insert(id);
    }

    /// The most specific of the record's parents that belongs to this project.
    std::pair<Kind, int> Owner(const Entry& entry, std::initializer_list<Kind> kinds) const
    {
        // The first match wins, so callers list the kinds from most to least specific. A file with
        // TaskId 7 and SystemId 3 goes under task 7, or under system 3 if that task isn't in this
        // project. The fallback returns the record's own ProjectId, which may be 0 or another
        // project's.
        for (const Kind kind : kinds) {
            const int id = Member(entry, LinkName(kind));
            if (id != 0 && Contains(kind, id))
                return {kind, id};
        }
        return {Kind::Project, Member(entry, "ProjectId")};
    }

    static const char* LinkName(Kind kind)
    {
        switch (kind) {
        case Kind::Note:
            return "NoteId";
        case Kind::Issue:
            return "IssueId";
        case Kind::Task:
            return "TaskId";
        case Kind::SubSystem:
            return "SubSystemId";
        case Kind::System:
            return "SystemId";
        default:
            return "ProjectId";
        }
    }

    // Answers from the id sets, so a kind can be asked about only after its set is filled. For
    // notes that happens at the start of RenderFiles.
    bool Contains(Kind kind, int id) const
    {
        switch (kind) {
        case Kind::Note:
            return _notes.contains(id);
        case Kind::Issue:
            return _issues.contains(id);
        case Kind::Task:
            return _tasks.contains(id);
        case Kind::SubSystem:
            return _subSystems.contains(id);
        case Kind::System:
            return _systems.contains(id);
        default:
            return id == _projectId;
        }
    }

    // Cells and rows are grouped for the whole store, and only the tables are filtered by this
    // project's tasks. Lists keep the order in which the store yields the records; RowIndex and
    // ColumnIndex are not used for sorting.
    TextsById RenderTables() const
    {
        TextsById cellsOfRow;
        for (const auto& [id, cell] : _store.Records(Kind::TableCell).Rows)
            cellsOfRow[Member(cell, "TableRowModelId")].push_back(cell.Json());
        TextsById rowsOfTable;
        for (const auto& [id, row] : _store.Records(Kind::TableRow).Rows)
            rowsOfTable[Member(row, "TableModelId")].push_back(Extend(row.Json(), {{"Cells", ListOf(cellsOfRow, id)}}));
        TextsById tablesOfTask;
        for (const auto& [id, table] : _store.Records(Kind::Table).Rows)
            if (_tasks.contains(Member(table, "TaskModelId")))
                tablesOfTask[Member(table, "TaskModelId")].push_back(
                    Extend(table.Json(), {{"Rows", ListOf(rowsOfTable, id)}}));
        return tablesOfTask;
    }

    void RenderFiles()
    {
        // The note ids are needed before the files are placed, because Owner tests them first.
        // Without them a note's file would fall through to another parent.
        for (const auto& [id, note] : _store.Records(Kind::Note).Rows)
            if (_store.ProjectOf(Kind::Note, note.Value) == _projectId)
                _notes.insert(id);
        for (const auto& [id, file] : _store.Records(Kind::File).Rows) {
            const auto [kind, parent]
                = Owner(file, {Kind::Note, Kind::Issue, Kind::Task, Kind::SubSystem, Kind::System});
            // A file that matched none of the project's records falls back to its ProjectId, and
            // this test drops those of other projects.
            if (kind != Kind::Project || parent == _projectId)
                _filesOf[kind][parent].push_back(file.Json());
        }
    }

    void RenderNotes()
    {
        for (const auto& [id, note] : _store.Records(Kind::Note).Rows) {
            if (!_notes.contains(id))
                continue;
            // Membership was settled by the set above, so the fallback needs no further test here.
            // Notes without a closer parent are filed under the project and picked up by Build.
            const auto [kind, parent] = Owner(note, {Kind::Issue, Kind::Task, Kind::SubSystem, Kind::System});
            _notesOf[kind][parent].push_back(Extend(note.Json(), {{"Files", ListOf(_filesOf[Kind::Note], id)}}));
        }
    }

    void RenderIssues()
    {
        for (const auto& [id, issue] : _store.Records(Kind::Issue).Rows) {
            if (!_issues.contains(id))
                continue;
            const QByteArray text = Extend(issue.Json(), {{"Notes", ListOf(_notesOf[Kind::Issue], id)},
                                                          {"Files", ListOf(_filesOf[Kind::Issue], id)}});
            // Every issue of the project goes into the flat list, whatever else it hangs under.
            // One with SystemId 3 and TaskId 7, both in this project, therefore appears three
            // times in the answer.
            _allIssues.push_back(text);
            // An issue shows under every record that its ids name, as the screens attach it.
            for (const Kind kind : {Kind::System, Kind::SubSystem, Kind::Task})
                if (const int parent = Member(issue, LinkName(kind)); parent && Contains(kind, parent))
                    _issuesOf[kind][parent].push_back(text);
        }
    }

    void RenderTasks(const TextsById& tables)
    {
        for (const auto& [id, task] : _store.Records(Kind::Task).Rows) {
            if (!_tasks.contains(id))
                continue;
            const QByteArray text = Extend(task.Json(), {
                                                            {"Issues", ListOf(_issuesOf[Kind::Task], id)},
                                                            {"Notes", ListOf(_notesOf[Kind::Task], id)},
                                                            {"Tables", ListOf(tables, id)},
                                                            {"Files", ListOf(_filesOf[Kind::Task], id)},
                                                        });
            _allTasks.push_back(text);
            // Unlike an issue, a task hangs under one parent at most: with both a subsystem and a
            // system named, it goes under the subsystem. A task with neither is found only in the
            // project's Worklist.
            const auto [kind, parent] = Owner(task, {Kind::SubSystem, Kind::System});
            if (kind != Kind::Project)
                _tasksOf[kind][parent].push_back(text);
        }
    }

    // Must follow RenderTasks, which fills the tasks read here. The result is keyed by system id
    // for RenderSystems.
    TextsById RenderSubSystems()
    {
        TextsById ofSystem;
        for (const auto& [id, subSystem] : _store.Records(Kind::SubSystem).Rows)
            if (_subSystems.contains(id))
                ofSystem[Member(subSystem, "SystemModelId")].push_back(
                    Extend(subSystem.Json(), {
                                                 {"Notes", ListOf(_notesOf[Kind::SubSystem], id)},
                                                 {"Issues", ListOf(_issuesOf[Kind::SubSystem], id)},
                                                 {"Tasks", ListOf(_tasksOf[Kind::SubSystem], id)},
                                                 {"Files", ListOf(_filesOf[Kind::SubSystem], id)},
                                             }));
        return ofSystem;
    }

    // Takes the finished subsystem texts, and returns the systems keyed by group id for
    // RenderGroups.
    TextsById RenderSystems(const TextsById& subSystems)
    {
        TextsById properties;
        for (const auto& [id, property] : _store.Records(Kind::SystemProperty).Rows)
            if (_systems.contains(Member(property, "SystemId")))
                properties[Member(property, "SystemId")].push_back(property.Json());
        TextsById ofGroup;
        for (const auto& [id, system] : _store.Records(Kind::System).Rows)
            if (_systems.contains(id))
                ofGroup[Member(system, "SystemGroupModelId")].push_back(
                    Extend(system.Json(), {
                                              {"SubSystems", ListOf(subSystems, id)},
                                              {"Files", ListOf(_filesOf[Kind::System], id)},
                                              {"Issues", ListOf(_issuesOf[Kind::System], id)},
                                              {"Notes", ListOf(_notesOf[Kind::System], id)},
                                              {"Tasks", ListOf(_tasksOf[Kind::System], id)},
                                              {"SystemProperties", ListOf(properties, id)},
                                          }));
        return ofGroup;
    }

    QByteArray RenderGroups(const TextsById& systems) const
    {
        // Children by parent; a group whose parent is none (or not of this project) stands at the top.
        QHash<int, std::vector<int>> children;
        std::vector<int> top;
        for (const int id : _groups) {
            const QJsonValue parent = (*_store.Find(Kind::SystemGroup, id))["ParentId"];
            // A parent id of 8 puts the group under group 8 only if that group is in this project;
            // otherwise the group moves to the top instead of being lost.
            if (parent.isNull() || !_groups.contains(parent.toInt()))
                top.push_back(id);
            else
                children[parent.toInt()].push_back(id);
        }
        // The ids come from a hash set, whose order isn't fixed. Sorting here and at each level
        // below keeps the output the same between builds.
        std::sort(top.begin(), top.end());
        // Held in a std::function so that the lambda can call itself for the children. A group
        // without children ends the recursion with an empty list.
        std::function<QByteArray(int)> render = [&](int id) {
            std::vector<int> own = children.value(id);
            std::sort(own.begin(), own.end());
            Texts texts;
            for (const int child : own)
                texts.push_back(render(child));
            const Entry& group = _store.Records(Kind::SystemGroup).Rows.at(id);
            return Extend(group.Json(), {{"Children", Join(texts)}, {"Systems", ListOf(systems, id)}});
        };
        Texts texts;
        for (const int id : top)
            texts.push_back(render(id));
        return Join(texts);
    }

    // No filter by project: every download carries the full set of types.
    QByteArray All(Kind kind) const
    {
        Texts texts;
        for (const auto& [id, entry] : _store.Records(kind).Rows)
            texts.push_back(entry.Json());
        return Join(texts);
    }

    const Store& _store;
    const int _projectId;
    // Ids that belong to this project. CollectTree fills all but the notes, which RenderFiles
    // adds.
    QSet<int> _groups, _systems, _subSystems, _tasks, _issues, _notes;
    // Finished texts by the kind of parent and then its id. Indexing with a kind that has no entry
    // yet inserts an empty map, which is why passes that only read these can't be const.
    std::map<Kind, TextsById> _filesOf, _notesOf, _issuesOf, _tasksOf;
    Texts _allIssues, _allTasks;
};

} // namespace

std::shared_ptr<const QByteArray> Download(const Store& store, int projectId)
{
    // The server's lock is held by every caller, so the cache needs none of its own.
    static std::map<int, std::pair<quint64, std::shared_ptr<const QByteArray>>> cache;
    // An unknown project leaves an entry with a null answer, so the next request looks it up
    // again.
    auto& [version, answer] = cache[projectId];
    // The version covers the whole store, so a change in one project also makes the others rebuild
    // at their next request. A caller still holding the old answer keeps it alive through its
    // shared pointer.
    if (!answer || version != store.Version()) {
        const auto found = store.Records(Kind::Project).Rows.find(projectId);
        if (found == store.Records(Kind::Project).Rows.end())
            return nullptr;
        answer = std::make_shared<const QByteArray>(Builder(store, projectId).Build(found->second));
        version = store.Version();
    }
    return answer;
}

QList<int> VisibleProjects(const Store& store, int accountId)
{
    QList<int> projects;
    // Account 0 means none and sees nothing. Without that test it would match any project whose
    // company also resolves to 0.
    for (const auto& [id, project] : store.Records(Kind::Project).Rows)
        if (accountId != 0 && store.AccountOfCompany(Member(project, "CompanyModelId")) == accountId)
            projects.append(id);
    return projects;
}

QJsonArray Summaries(const Store& store, int accountId)
{
    QHash<int, int> tasks, openIssues;
    // Like the device's own list: the work still to do, and the issues still open.
    constexpr int complete = 2;
    // One pass over the store counts for all projects at once, which avoids a scan per project.
    // Every status but 2 counts as work to do, including a missing one, which reads as 0.
    for (const auto& [id, task] : store.Records(Kind::Task).Rows)
        if (Member(task, "TaskStatus") != complete)
            ++tasks[store.ProjectOf(Kind::Task, task.Value)];
    // Only the owner's status decides; an issue the respondent has answered stays open until the
    // owner's status leaves 0.
    for (const auto& [id, issue] : store.Records(Kind::Issue).Rows)
        if (Member(issue, "IssueOwnerStatus") == 0)
            ++openIssues[store.ProjectOf(Kind::Issue, issue.Value)];
    QJsonArray summaries;
    // The counts cover projects of other accounts too, but only visible ones are written out. A
    // project with no entry in a count shows 0.
    for (const int id : VisibleProjects(store, accountId)) {
        const QJsonObject& project = *store.Find(Kind::Project, id);
        summaries.append(QJsonObject{
            {"Id", id},
            {"Name", project["ProjectName"]},
            {"WorkItemCount", tasks.value(id)},
            {"OpenIssueCount", openIssues.value(id)},
            {"Status", project["ProjectStatus"]},
            {"LastActivity", project["LastActivity"]},
        });
    }
    return summaries;
}

} // namespace Vontarel::DevServer::ProjectTree
