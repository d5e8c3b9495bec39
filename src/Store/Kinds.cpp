/*
 * Carries the change from a temporary id to a server id into whatever points at the record.
 * ResolveReferences mends a record held in memory, Repoint mends the stored rows, and
 * WaitsForParent tells whether a temporary id is left. WaitsForParent looks only at the ids in the
 * record, so a copy not yet resolved counts as waiting even when its parent has its server id.
 */
#include "Store/Kinds.h"

#include <map>

namespace Vontarel::Store {

void ResolveReferences(Connection& connection, Models::Issue& issue)
{
    // 0 and ids without a mapping come back unchanged.
    issue.TaskId = Resolve(connection, RecordKind::Task, issue.TaskId);
}

void ResolveReferences(Connection& connection, Models::Note& note)
{
    note.TaskId = Resolve(connection, RecordKind::Task, note.TaskId);
    note.IssueId = Resolve(connection, RecordKind::Issue, note.IssueId);
}

void ResolveReferences(Connection& connection, Models::File& file)
{
    file.TaskId = Resolve(connection, RecordKind::Task, file.TaskId);
    file.IssueId = Resolve(connection, RecordKind::Issue, file.IssueId);
    file.NoteId = Resolve(connection, RecordKind::Note, file.NoteId);
    file.LowResVersionId = Resolve(connection, RecordKind::File, file.LowResVersionId);
}

bool WaitsForParent(const Models::Issue& issue)
{
    return IsTemporaryId(issue.TaskId);
}

bool WaitsForParent(const Models::Note& note)
{
    return IsTemporaryId(note.TaskId) || IsTemporaryId(note.IssueId);
}

bool WaitsForParent(const Models::File& file)
{
    return IsTemporaryId(file.TaskId) || IsTemporaryId(file.IssueId) || IsTemporaryId(file.NoteId)
           || IsTemporaryId(file.LowResVersionId);
}

void Repoint(Connection& connection, RecordKind kind, int from, int to)
{
    struct Pointer
    {
        const char* Table;
        const char* Column;
    };
    // One kind has several columns, hence the multimap; a kind without an entry gives an empty
    // range and changes nothing. Moving task 900 to 42 runs five updates, one of them on
    // TaskModelId in Tables.
    static const std::multimap<RecordKind, Pointer> pointers{
        {RecordKind::Task, {"Issues", "TaskId"}},         {RecordKind::Task, {"Notes", "TaskId"}},
        {RecordKind::Task, {"Files", "TaskId"}},          {RecordKind::Task, {"IssueXTask", "TaskId"}},
        {RecordKind::Task, {"Tables", "TaskModelId"}},    {RecordKind::Issue, {"Notes", "IssueId"}},
        {RecordKind::Issue, {"Files", "IssueId"}},        {RecordKind::Issue, {"IssueXProject", "IssueId"}},
        {RecordKind::Issue, {"IssueXSystem", "IssueId"}}, {RecordKind::Issue, {"IssueXSubSystem", "IssueId"}},
        {RecordKind::Issue, {"IssueXTask", "IssueId"}},   {RecordKind::Note, {"Files", "NoteId"}},
        {RecordKind::File, {"Files", "LowResVersionId"}},
    };
    const auto [first, last] = pointers.equal_range(kind);
    for (auto pointer = first; pointer != last; ++pointer) {
        // Table and column names cannot be bound, so they go into the text, from the fixed list
        // above alone. The updates open no transaction, so the caller's must hold them together.
        const std::string sql = std::string("UPDATE \"") + pointer->second.Table + "\" SET \"" + pointer->second.Column
                                + "\" = ?1 WHERE \"" + pointer->second.Column + "\" = ?2";
        connection.Prepare(sql).With(to, from).Run();
    }
}

} // namespace Vontarel::Store
