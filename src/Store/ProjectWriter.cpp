/*
 * Replaces the stored project with a downloaded one. StoreProject first refuses if local changes
 * are waiting or under way, then empties the tables, inserts the project row and its owned lists,
 * and hands the tree to Collector. Collector works in two phases: the walk gathers pointers to
 * distinct records and issue links, then Write inserts them kind by kind. The project must
 * therefore stay alive and unchanged until Write returns. No transaction is begun here, so the
 * caller needs one around the call to keep the old project if an insert fails.
 */
#include "Store/ProjectWriter.h"

#include "Store/Marks.h"
#include "Store/OnTheWire.h"
#include "Store/StoreErrors.h"
#include "Store/Tables.h"

#include <QSet>

namespace Vontarel::Store {
namespace {

/// The records of one kind, each once, in the order first met.
template <typename Record>
struct Unique
{
    // Points into the project being stored and owns nothing.
    std::vector<const Record*> Records;
    QSet<int> Ids;

    // The first object with an Id wins, and a later one with the same Id is dropped even if its
    // fields differ. Ids 7, 9, 7 leave 7 and 9.
    bool Add(const Record& record)
    {
        if (Ids.contains(record.Id))
            return false;
        Ids.insert(record.Id);
        Records.push_back(&record);
        return true;
    }
};

// A row for one of the issue link tables. Which kind of owner OwnerId refers to is told by the
// list that holds the link, not by the link itself.
struct IssueLink
{
    int IssueId;
    int OwnerId;

    bool operator==(const IssueLink&) const = default;
};

// QSet finds this through the namespace of IssueLink, so it has to stay beside the type. The
// leading :: reaches Qt's overload for pairs, which this function's own name would otherwise hide.
size_t qHash(const IssueLink& link, size_t seed = 0)
{
    return ::qHash(std::pair(link.IssueId, link.OwnerId), seed);
}

template <typename Record>
const QList<std::shared_ptr<Record>>& Items(const Models::ChildList<Record>& list)
{
    // A static empty list lets an absent list be looped over like an empty one, and keeps the
    // returned reference valid after the call.
    static const QList<std::shared_ptr<Record>> none;
    return list ? *list : none;
}

/// Walks the download's tree and gathers what to store.
class Collector
{
public:
    void Project(const Models::Project& project)
    {
        for (const auto& issue : Items(project.Issues))
            Issue(*issue, IssueOwner::Project, project.Id);
        // A task listed here and again under its system is walked both times, but its Id lets it
        // into _tasks once.
        for (const auto& task : Items(project.Worklist))
            Task(*task);
        for (const auto& note : Items(project.Notes))
            Note(*note);
        for (const auto& file : Items(project.Files))
            _files.Add(*file);
        QSet<const Models::SystemGroup*> seen;
        for (const auto& group : Items(project.Systems))
            Group(*group, seen);
    }

    void Write(Connection& connection) const
    {
        // Each kind is inserted after the kinds that can hold it in the tree: rows after tables,
        // notes after issues, files last of the records. The link rows follow once both of their
        // ends are in place.
        WriteAll(connection, _groups);
        WriteAll(connection, _systems);
        WriteAll(connection, _properties);
        WriteAll(connection, _subSystems);
        WriteAll(connection, _tasks);
        WriteAll(connection, _tables);
        WriteAll(connection, _rows);
        WriteAll(connection, _cells);
        WriteAll(connection, _issues);
        WriteAll(connection, _notes);
        WriteAll(connection, _files);
        // The same number indexes IssueLinkTables, _links and _linkSets, and it is the value of
        // IssueOwner. Another kind of owner means enlarging both arrays and this bound together.
        for (int owner = 0; owner < 4; ++owner) {
            const auto& table = IssueLinkTables[owner];
            auto& insert = connection.Prepare(std::string("INSERT INTO \"") + table.Name + "\" (\"IssueId\", \""
                                              + table.OwnerColumn + "\") VALUES (?, ?)");
            for (const auto& link : _links[owner]) {
                insert.With(link.IssueId, link.OwnerId).Run();
                insert.Reset();
            }
        }
    }

private:
    template <typename Record>
    static void WriteAll(Connection& connection, const Unique<Record>& unique)
    {
        // One prepared statement serves every record of the kind, and the reset after each run
        // readies it for the next values.
        auto& insert = connection.Prepare(SchemaOf<Record>().Insert);
        for (const Record* record : unique.Records) {
            const Row<Record> row = RowOf(*record);
            BindColumns(insert, row);
            insert.Run();
            insert.Reset();
        }
    }

    void Group(const Models::SystemGroup& group, QSet<const Models::SystemGroup*>& seen)
    {
        // A group that is its own ancestor would send the walk round for ever.
        if (seen.contains(&group))
            return;
        // Noted before the children are walked, so that with A holding B and B holding A the
        // second visit to A returns at once. The set compares objects, whereas _groups compares
        // Ids: two objects with one Id are both walked but stored once.
        seen.insert(&group);
        _groups.Add(group);
        for (const auto& child : Items(group.Children))
            Group(*child, seen);
        for (const auto& system : Items(group.Systems))
            System(*system);
    }

    void System(const Models::System& system)
    {
        _systems.Add(system);
        for (const auto& property : Items(system.SystemProperties))
            _properties.Add(*property);
        for (const auto& subSystem : Items(system.SubSystems))
            SubSystem(*subSystem);
        for (const auto& task : Items(system.Tasks))
            Task(*task);
        for (const auto& issue : Items(system.Issues))
            Issue(*issue, IssueOwner::System, system.Id);
        for (const auto& note : Items(system.Notes))
            Note(*note);
        for (const auto& file : Items(system.Files))
            _files.Add(*file);
    }

    void SubSystem(const Models::SubSystem& subSystem)
    {
        _subSystems.Add(subSystem);
        for (const auto& task : Items(subSystem.Tasks))
            Task(*task);
        for (const auto& issue : Items(subSystem.Issues))
            Issue(*issue, IssueOwner::SubSystem, subSystem.Id);
        for (const auto& note : Items(subSystem.Notes))
            Note(*note);
        for (const auto& file : Items(subSystem.Files))
            _files.Add(*file);
    }

    // The same record met again may carry other children than the first time: its children are walked each time.
    void Task(const Models::Task& task)
    {
        _tasks.Add(task);
        for (const auto& issue : Items(task.Issues))
            Issue(*issue, IssueOwner::Task, task.Id);
        for (const auto& note : Items(task.Notes))
            Note(*note);
        for (const auto& file : Items(task.Files))
            _files.Add(*file);
        // Tables, rows and cells are reached through tasks alone, so they are gathered here in
        // nested loops.
        for (const auto& table : Items(task.Tables)) {
            _tables.Add(*table);
            for (const auto& row : Items(table->Rows)) {
                _rows.Add(*row);
                for (const auto& cell : Items(row->Cells))
                    _cells.Add(*cell);
            }
        }
    }

    // An issue is stored once but linked to each owner it is met under. Issue 12 under project 1,
    // system 5 and task 30 gives one record and the links (12, 1), (12, 5) and (12, 30), each in
    // the list of its own kind of owner.
    void Issue(const Models::Issue& issue, IssueOwner owner, int ownerId)
    {
        _issues.Add(issue);
        auto& links = _links[static_cast<int>(owner)];
        // The set spots a repeated pair, while the vector keeps the order in which links were met,
        // which a QSet does not.
        if (!_linkSets[static_cast<int>(owner)].contains({issue.Id, ownerId})) {
            _linkSets[static_cast<int>(owner)].insert({issue.Id, ownerId});
            links.push_back({issue.Id, ownerId});
        }
        for (const auto& note : Items(issue.Notes))
            Note(*note);
        for (const auto& file : Items(issue.Files))
            _files.Add(*file);
    }

    // No owner is passed, unlike for an issue: ReadProject finds a note's parent from the ids in
    // the note's own row.
    void Note(const Models::Note& note)
    {
        _notes.Add(note);
        for (const auto& file : Items(note.Files))
            _files.Add(*file);
    }

    Unique<Models::SystemGroup> _groups;
    Unique<Models::System> _systems;
    Unique<Models::SystemProperty> _properties;
    Unique<Models::SubSystem> _subSystems;
    Unique<Models::Task> _tasks;
    Unique<Models::Table> _tables;
    Unique<Models::TableRow> _rows;
    Unique<Models::TableCell> _cells;
    Unique<Models::Issue> _issues;
    Unique<Models::Note> _notes;
    Unique<Models::File> _files;
    std::vector<IssueLink> _links[4];
    QSet<IssueLink> _linkSets[4];
};

// A new table of project records belongs here as well, or rows of the previous project would
// remain among the new ones. The two on-the-wire tables are not emptied by this list.
constexpr const char* AllTables[]
    = {"ApplicationUsers", "Files",      "Issues",       "IssueXProject",   "IssueXSubSystem",
       "IssueXSystem",     "IssueXTask", "Notes",        "Projects",        "SubSystems",
       "SubSystemTypes",   "Systems",    "SystemGroups", "SystemTypes",     "Tables",
       "TableCells",       "TableRows",  "Tasks",        "SystemProperties"};

// An absent or empty list is kept as an empty text, not as NULL.
QString JoinList(const Models::TextList& list)
{
    // "High" and "Low" become "High,Low", which SplitList cuts at the comma again, so an entry
    // must not contain one itself.
    const QString text = list ? list->join(u',') : QString();
    return text.isNull() ? QString("") : text;
}

template <typename Record>
void WriteOwned(Connection& connection, const Models::ChildList<Record>& records, int projectId)
{
    for (const auto& record : Items(records)) {
        Row<Record> row = RowOf(*record);
        // The owner is set from the argument, as these records are stored by project and not
        // through Collector. Repeated Ids are not filtered out here.
        row.Extra.ProjectId = projectId;
        Insert(connection, row);
    }
}

} // namespace

void StoreProject(Connection& connection, const Models::Project& project, const QString& downloadedBy)
{
    // Both checks come before the first DELETE, which would destroy the waiting values. AnyMarked
    // is used rather than CountMarked so that a waiting low-resolution copy also stops the
    // download.
    if (AnyMarked(connection))
        throw UnsyncedChangesPending("The stored project has changes that have not reached the server yet.");
    // A row whose write is under way carries no mark yet, so the check above would miss it.
    if (AnyWriteOnTheWire(connection))
        throw UnsyncedChangesPending("A change to the stored project is on its way to the server.");
    for (const char* table : AllTables)
        connection.Execute((std::string("DELETE FROM \"") + table + "\"").c_str());

    LocalProject row = RowOf(project);
    row.Extra.IssuePrioritiesString = JoinList(project.IssuePriorities);
    row.Extra.IssueCategoriesString = JoinList(project.IssueCategories);
    row.Extra.DownloadDate = Models::DateTime::UtcNow();
    row.Extra.DownloadedBy = downloadedBy;
    Insert(connection, row);

    WriteOwned(connection, project.Users, project.Id);
    WriteOwned(connection, project.SubSystemTypes, project.Id);
    WriteOwned(connection, project.SystemTypes, project.Id);

    Collector collector;
    collector.Project(project);
    collector.Write(connection);
}

} // namespace Vontarel::Store
