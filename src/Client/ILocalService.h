#pragma once

#include "Core/Async.h"
#include "Models/Records.h"

#include <optional>

/// The local store of the one downloaded project, as the clients see it. The clients hand it every write a screen
/// makes: with `syncRequired` false as a copy of what the server has taken, with true as a change to queue for
/// the synchronisation pass. An edit is handed to it once before as well, as it goes on the wire. The store is
/// implemented above the clients and reaches them back for that pass.
namespace Vontarel::Client {

/// The kinds of record that the store keeps and the clients write.
enum class RecordKind {
    Project,
    SystemGroup,
    System,
    SubSystem,
    SystemProperty,
    Task,
    Issue,
    Note,
    File,
    Table,
    TableCell
};

/// What the store knows of one record, under the id a caller holds.
struct StoredRecord
{
    /// The id the record has now. A pass replaces the temporary id of a queued record with the server's, and a
    /// page may still hold the old one.
    int Id = 0;
    bool IsStored = false;
    /// Still waits to be created on the server: its id is temporary and must not reach the wire.
    bool IsNew = false;
    /// The status of the stored row, for records that have one (task, system, sub-system status; an issue's owner
    /// status), as its number.
    std::optional<int> Status;
};

/// A write that the device's storage refused, and that nothing else keeps, throws StorageError, so that the user
/// reads how the storage failed; the other failures of a write are logged and give false or none.
class ILocalService
{
public:
    virtual ~ILocalService() = default;

    /// Stores a downloaded project for offline use, in place of the one stored before.
    virtual Async<> StoreProjectAsync(std::shared_ptr<Models::Project> project) = 0;
    /// The stored project with its whole tree; none when it is not stored.
    virtual Async<std::shared_ptr<Models::Project>> GetProjectAsync(int id) = 0;
    virtual Async<> AddNewIssuePriorityAsync(int projectId, QString newPrioirty) = 0;
    virtual Async<> AddNewIssueCategoryAsync(int projectId, QString newCategory) = 0;
    /// Unsynced changes of one stored project; 0 when it is not stored.
    virtual int GetPendingSyncCount(int id) = 0;
    virtual Async<QList<std::shared_ptr<Models::ProjectSummary>>> GetLocalProjectListAsync(bool onlyUnsynced) = 0;
    virtual Async<bool> SyncChangesWithServerAsync() = 0;
    /// Unsynced changes of every stored project, for the badge: when they cannot be read, the failure is logged
    /// and the answer is what the store knows without reading.
    virtual int GetUnsyncedChangeCount() = 0;
    /// The same, or none when they cannot be read. Whatever ends a session or replaces the stored project on the
    /// strength of this count takes none for "something waits".
    virtual std::optional<int> CountUnsyncedChanges() = 0;
    /// The project being worked on; 0 when none is open.
    virtual int GetCurrentProjectId() = 0;
    /// While held, a queued change shows no offline prompt: the write that queues it was refused the sign-in, and
    /// the not-authorised notice already tells the user what to do. Each hold is released once.
    virtual void HoldOfflinePrompt(bool held) = 0;
    virtual Async<std::shared_ptr<Models::Issue>> AddIssueAsync(std::shared_ptr<Models::Issue> newIssue,
                                                                bool syncRequired)
        = 0;
    virtual Async<bool> UpdateIssueAsync(std::shared_ptr<Models::Issue> editIssue, bool syncRequired) = 0;
    virtual Async<std::shared_ptr<Models::Issue>> GetIssueByIdAsync(int id) = 0;
    virtual Async<bool> UpdateSubSystemAsync(std::shared_ptr<Models::SubSystem> editSubSystem, bool syncRequired) = 0;
    /// The breadcrumb of a record's place in the project, from "Project" down, joined with " / ".
    virtual Async<QString> GetSubSystemHierarchyAsync(int subSystemId) = 0;
    virtual Async<std::shared_ptr<Models::Note>> AddNoteAsync(std::shared_ptr<Models::Note> newNote, bool syncRequired)
        = 0;
    virtual Async<bool> UpdateNoteAsync(std::shared_ptr<Models::Note> editNote, bool syncRequired) = 0;
    virtual Async<std::shared_ptr<Models::File>> AddFileAsync(std::shared_ptr<Models::File> newFile, bool syncRequired)
        = 0;
    virtual Async<bool> UpdateCellsAsync(QList<std::shared_ptr<Models::TableCell>> editCells, bool syncRequired) = 0;
    virtual Async<bool> UpdateTableAsync(std::shared_ptr<Models::Table> editTable, bool syncRequired) = 0;
    virtual Async<bool> UpdateSystemAsync(std::shared_ptr<Models::System> editSystem, bool syncRequired) = 0;
    virtual Async<bool> UpdateSystemPropertyAsync(std::shared_ptr<Models::SystemProperty> editProperty,
                                                  bool syncRequired)
        = 0;
    virtual Async<QString> GetSystemHierarchyAsync(int systemId) = 0;
    virtual Async<bool> UpdateTaskAsync(std::shared_ptr<Models::Task> editTask, bool syncRequired) = 0;
    virtual Async<std::shared_ptr<Models::Task>> AddTaskAsync(std::shared_ptr<Models::Task> newTask, bool syncRequired)
        = 0;
    virtual Async<QString> GetTaskHierarchyAsync(int taskId) = 0;

    /// A screen's edit about to be sent: the store keeps its values, neither marked nor counted, and knows that it
    /// is on the wire until the edit is handed to it again, taken or queued. Should the program end before that,
    /// the store queues these values when it opens again. False when it could not keep them: then the edit must
    /// not be sent. A record it does not hold has nothing to keep, and is left to the edit's end to report. The
    /// cells of one table edit go together.
    virtual Async<bool> StoreSendingAsync(std::shared_ptr<Models::Issue> editIssue) = 0;
    virtual Async<bool> StoreSendingAsync(std::shared_ptr<Models::SubSystem> editSubSystem) = 0;
    virtual Async<bool> StoreSendingAsync(std::shared_ptr<Models::Note> editNote) = 0;
    virtual Async<bool> StoreSendingAsync(QList<std::shared_ptr<Models::TableCell>> editCells) = 0;
    virtual Async<bool> StoreSendingAsync(std::shared_ptr<Models::Table> editTable) = 0;
    virtual Async<bool> StoreSendingAsync(std::shared_ptr<Models::System> editSystem) = 0;
    virtual Async<bool> StoreSendingAsync(std::shared_ptr<Models::SystemProperty> editProperty) = 0;
    virtual Async<bool> StoreSendingAsync(std::shared_ptr<Models::Task> editTask) = 0;

    /// Where the record with this id stands, so that a write sends no temporary id and stamps a completion or a
    /// closing only when it is new. Answers IsStored false, and the id unchanged, for a record it does not hold.
    virtual Async<StoredRecord> LookUpAsync(RecordKind kind, int id) = 0;
};

} // namespace Vontarel::Client
