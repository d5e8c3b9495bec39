/*
 * Plays the local store in memory and writes down the calls that tests look for. The asynchronous
 * methods are mostly thin: creations go through Add, edits through Update, and records about to be
 * sent through Sending, each of which appends a line to Calls and files the record in _entries by
 * kind and id. The flags IsNew and IsChanged on an entry tell what still waits for the server;
 * lookups and counts read them, and Renumber moves an entry from its temporary id to the server's.
 */
#include "support/RecordingLocalService.h"

#include "Core/Errors.h"
#include "Core/Text.h"

namespace Vontarel::Testing {

using Client::RecordKind;

// With `syncRequired` the record is queued, and the caller gets a fresh copy of what is stored
// under the id that Queue gave, so changing the result leaves the store alone. Without it the
// record is kept under Keep, and the caller gets its own pointer back. A null record throws before
// anything is logged.
template <typename Record>
std::shared_ptr<Record> RecordingLocalService::Add(const char* operation, RecordKind kind,
                                                   std::shared_ptr<Record> record, bool syncRequired)
{
    if (!record)
        throw ArgumentError("record", "Cannot create with a null record.");
    // Logged before Queue runs, so the line holds the id the caller passed, as in "AddNoteAsync 0
    // true".
    Calls.append(Format("{0} {1} {2}", QString::fromLatin1(operation), record->Id, syncRequired ? "true" : "false"));
    if (syncRequired) {
        const int id = Queue(kind, *record);
        return std::make_shared<Record>(*Stored<Record>(kind, id));
    }
    Keep(kind, *record);
    return record;
}

// Files an edit whether or not the record was known: an unknown id gets a new entry. It answers
// true or throws on null, and never reports a failed edit.
template <typename Record>
bool RecordingLocalService::Update(const char* operation, RecordKind kind, const std::shared_ptr<Record>& record,
                                   bool syncRequired)
{
    if (!record)
        throw ArgumentError("record", "Cannot edit a null record.");
    Calls.append(Format("{0} {1} {2}", QString::fromLatin1(operation), record->Id, syncRequired ? "true" : "false"));
    Entry& entry = _entries[kind][record->Id];
    // A copy, so what the caller does to its object afterwards does not reach the store.
    entry.Record = std::make_shared<Record>(*record);
    entry.Status = StatusOf(*record);
    // A record that is still new stays only new, since its creation is yet to be sent. An edit
    // with `syncRequired` false also clears the mark that an earlier one set.
    entry.IsChanged = syncRequired && !entry.IsNew;
    return true;
}

// Stores the contents as Update does but leaves IsNew and IsChanged as they were, so storing a
// record that is being sent does not alter the count of waiting changes. The logged line has no
// flag and no kind: an issue 7 and a note 7 both give "StoreSendingAsync 7".
template <typename Record>
bool RecordingLocalService::Sending(RecordKind kind, const std::shared_ptr<Record>& record)
{
    if (!record)
        throw ArgumentError("record", "Cannot send a null record.");
    Calls.append(Format("StoreSendingAsync {0}", record->Id));
    Entry& entry = _entries[kind][record->Id];
    entry.Record = std::make_shared<Record>(*record);
    entry.Status = StatusOf(*record);
    return true;
}

// Moves the entry to its server id, no longer new but with IsChanged as it was, and remembers the
// pair so that LookUpAsync still answers for the temporary id.
void RecordingLocalService::Renumber(RecordKind kind, int temporaryId, int serverId)
{
    Entry entry = _entries[kind].take(temporaryId);
    entry.IsNew = false;
    _entries[kind][serverId] = entry;
    _renumbered[kind][temporaryId] = serverId;
}

// Gives null when nothing is stored under the id. The pointer leads into _entries itself, so use
// it before the next change to the entries.
const RecordingLocalService::Entry* RecordingLocalService::Find(RecordKind kind, int id) const
{
    const auto entries = _entries.constFind(kind);
    if (entries == _entries.constEnd())
        return nullptr;
    const auto entry = entries->constFind(id);
    return entry == entries->constEnd() ? nullptr : &*entry;
}

// Goes by the exact id and does not follow a renumbering: once -1 has become 57, asking for -1
// gives false.
bool RecordingLocalService::IsQueued(RecordKind kind, int id) const
{
    const Entry* entry = Find(kind, id);
    return entry && entry->IsNew;
}

bool RecordingLocalService::IsChanged(RecordKind kind, int id) const
{
    const Entry* entry = Find(kind, id);
    return entry && entry->IsChanged;
}

Async<Client::StoredRecord> RecordingLocalService::LookUpAsync(RecordKind kind, int id)
{
    // Both lookups fall back to a default, so an id that was never renumbered stands for itself.
    // After Renumber(kind, -1, 57), asking for -1 finds entry 57 and answers with that id.
    const int current = _renumbered.value(kind).value(id, id);
    const Entry* entry = Find(kind, current);
    if (!entry)
        co_return Client::StoredRecord{.Id = id};
    co_return Client::StoredRecord{.Id = current, .IsStored = true, .IsNew = entry->IsNew, .Status = entry->Status};
}

// Holds one project at a time; the next one stored replaces it.
Async<> RecordingLocalService::StoreProjectAsync(std::shared_ptr<Models::Project> project)
{
    // The id has to be read before the pointer is moved away below.
    Calls.append(Format("StoreProjectAsync {0}", project->Id));
    _project = std::move(project);
    co_return;
}

// Answers the very object that was stored last, not a copy, and null for any other id.
Async<std::shared_ptr<Models::Project>> RecordingLocalService::GetProjectAsync(int id)
{
    co_return _project && _project->Id == id ? _project : std::shared_ptr<Models::Project>();
}

// Only logged: the stored project does not gain the priority.
Async<> RecordingLocalService::AddNewIssuePriorityAsync(int projectId, QString newPrioirty)
{
    Calls.append(Format("AddNewIssuePriorityAsync {0} {1}", projectId, newPrioirty));
    co_return;
}

Async<> RecordingLocalService::AddNewIssueCategoryAsync(int projectId, QString newCategory)
{
    Calls.append(Format("AddNewIssueCategoryAsync {0} {1}", projectId, newCategory));
    co_return;
}

// The project's id is ignored, and the changes of all records are counted.
int RecordingLocalService::GetPendingSyncCount(int)
{
    return GetUnsyncedChangeCount();
}

// The flag is only logged; LocalProjects comes back unfiltered, so a test must fill it with what
// it expects to be answered.
Async<QList<std::shared_ptr<Models::ProjectSummary>>> RecordingLocalService::GetLocalProjectListAsync(bool onlyUnsynced)
{
    Calls.append(Format("GetLocalProjectListAsync {0}", onlyUnsynced ? "true" : "false"));
    // A copy: the coroutine moves whatever it is given to return.
    co_return QList(LocalProjects);
}

// Reports success without sending anything: the flags stay, and GetUnsyncedChangeCount gives the
// same number afterwards.
Async<bool> RecordingLocalService::SyncChangesWithServerAsync()
{
    Calls.append("SyncChangesWithServerAsync");
    co_return true;
}

int RecordingLocalService::GetUnsyncedChangeCount()
{
    int count = 0;
    // An entry counts once even with both flags set: one new record and two changed ones make 3.
    for (const auto& entries : _entries)
        for (const Entry& entry : entries)
            count += entry.IsNew || entry.IsChanged ? 1 : 0;
    return count;
}

// The kind chooses the map the record is filed in, and nothing checks it against the record's
// type, so each of these wrappers must pair the two correctly.
Async<std::shared_ptr<Models::Issue>> RecordingLocalService::AddIssueAsync(std::shared_ptr<Models::Issue> newIssue,
                                                                           bool syncRequired)
{
    co_return Add("AddIssueAsync", RecordKind::Issue, std::move(newIssue), syncRequired);
}

Async<bool> RecordingLocalService::UpdateIssueAsync(std::shared_ptr<Models::Issue> editIssue, bool syncRequired)
{
    co_return Update("UpdateIssueAsync", RecordKind::Issue, editIssue, syncRequired);
}

Async<std::shared_ptr<Models::Issue>> RecordingLocalService::GetIssueByIdAsync(int id)
{
    co_return Stored<Models::Issue>(RecordKind::Issue, id);
}

Async<bool> RecordingLocalService::UpdateSubSystemAsync(std::shared_ptr<Models::SubSystem> editSubSystem,
                                                        bool syncRequired)
{
    co_return Update("UpdateSubSystemAsync", RecordKind::SubSystem, editSubSystem, syncRequired);
}

// Made up from the id without looking anything up: 4 gives "Project / Sub-system 4", stored or
// not.
Async<QString> RecordingLocalService::GetSubSystemHierarchyAsync(int subSystemId)
{
    co_return Format("Project / Sub-system {0}", subSystemId);
}

Async<std::shared_ptr<Models::Note>> RecordingLocalService::AddNoteAsync(std::shared_ptr<Models::Note> newNote,
                                                                         bool syncRequired)
{
    co_return Add("AddNoteAsync", RecordKind::Note, std::move(newNote), syncRequired);
}

Async<bool> RecordingLocalService::UpdateNoteAsync(std::shared_ptr<Models::Note> editNote, bool syncRequired)
{
    co_return Update("UpdateNoteAsync", RecordKind::Note, editNote, syncRequired);
}

Async<std::shared_ptr<Models::File>> RecordingLocalService::AddFileAsync(std::shared_ptr<Models::File> newFile,
                                                                         bool syncRequired)
{
    co_return Add("AddFileAsync", RecordKind::File, std::move(newFile), syncRequired);
}

Async<bool> RecordingLocalService::UpdateCellsAsync(QList<std::shared_ptr<Models::TableCell>> editCells,
                                                    bool syncRequired)
{
    // Refused here because the loop below would pass over an empty list and answer true without a
    // line in Calls.
    if (editCells.isEmpty())
        throw ArgumentError("editCells", "Cannot edit a null or empty list of cells.");
    // Each cell is logged and filed by itself, so three cells give three lines. A null cell throws
    // after those before it have been stored.
    for (const auto& cell : editCells)
        Update("UpdateCellsAsync", RecordKind::TableCell, cell, syncRequired);
    co_return true;
}

Async<bool> RecordingLocalService::UpdateTableAsync(std::shared_ptr<Models::Table> editTable, bool syncRequired)
{
    co_return Update("UpdateTableAsync", RecordKind::Table, editTable, syncRequired);
}

Async<bool> RecordingLocalService::UpdateSystemAsync(std::shared_ptr<Models::System> editSystem, bool syncRequired)
{
    co_return Update("UpdateSystemAsync", RecordKind::System, editSystem, syncRequired);
}

Async<bool> RecordingLocalService::UpdateSystemPropertyAsync(std::shared_ptr<Models::SystemProperty> editProperty,
                                                             bool syncRequired)
{
    co_return Update("UpdateSystemPropertyAsync", RecordKind::SystemProperty, editProperty, syncRequired);
}

// Like the sub-system's, this path depends on the id alone.
Async<QString> RecordingLocalService::GetSystemHierarchyAsync(int systemId)
{
    co_return Format("Project / System {0}", systemId);
}

Async<bool> RecordingLocalService::UpdateTaskAsync(std::shared_ptr<Models::Task> editTask, bool syncRequired)
{
    co_return Update("UpdateTaskAsync", RecordKind::Task, editTask, syncRequired);
}

Async<std::shared_ptr<Models::Task>> RecordingLocalService::AddTaskAsync(std::shared_ptr<Models::Task> newTask,
                                                                         bool syncRequired)
{
    co_return Add("AddTaskAsync", RecordKind::Task, std::move(newTask), syncRequired);
}

Async<QString> RecordingLocalService::GetTaskHierarchyAsync(int taskId)
{
    co_return Format("Project / Task {0}", taskId);
}

// The overloads from here on differ only in the record's type, which settles the kind; all of them
// log under the same name.
Async<bool> RecordingLocalService::StoreSendingAsync(std::shared_ptr<Models::Issue> editIssue)
{
    co_return Sending(RecordKind::Issue, editIssue);
}

Async<bool> RecordingLocalService::StoreSendingAsync(std::shared_ptr<Models::SubSystem> editSubSystem)
{
    co_return Sending(RecordKind::SubSystem, editSubSystem);
}

Async<bool> RecordingLocalService::StoreSendingAsync(std::shared_ptr<Models::Note> editNote)
{
    co_return Sending(RecordKind::Note, editNote);
}

Async<bool> RecordingLocalService::StoreSendingAsync(QList<std::shared_ptr<Models::TableCell>> editCells)
{
    if (editCells.isEmpty())
        throw ArgumentError("editCells", "Cannot send a null or empty list of cells.");
    // One line per cell, as in UpdateCellsAsync, but the marks of waiting changes stay untouched.
    for (const auto& cell : editCells)
        Sending(RecordKind::TableCell, cell);
    co_return true;
}

Async<bool> RecordingLocalService::StoreSendingAsync(std::shared_ptr<Models::Table> editTable)
{
    co_return Sending(RecordKind::Table, editTable);
}

Async<bool> RecordingLocalService::StoreSendingAsync(std::shared_ptr<Models::System> editSystem)
{
    co_return Sending(RecordKind::System, editSystem);
}

Async<bool> RecordingLocalService::StoreSendingAsync(std::shared_ptr<Models::SystemProperty> editProperty)
{
    co_return Sending(RecordKind::SystemProperty, editProperty);
}

Async<bool> RecordingLocalService::StoreSendingAsync(std::shared_ptr<Models::Task> editTask)
{
    co_return Sending(RecordKind::Task, editTask);
}

} // namespace Vontarel::Testing
