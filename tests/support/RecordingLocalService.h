#pragma once

#include "Client/ILocalService.h"

#include <QMap>
#include <QStringList>

#include <any>

namespace Vontarel::Testing {

/// A store in memory for the client tests. It answers as the real one does: a queued record gets a temporary id
/// from 1,000,000,000 up and comes back as a new record under it, a record the server took is kept as given, and
/// an update is kept as changed or not. It writes down every call, and lets a test put records in place: as a
/// downloaded project has them, queued, or renumbered by a synchronisation pass.
class RecordingLocalService : public Client::ILocalService
{
public:
    using RecordKind = Client::RecordKind;

    static constexpr int FirstTemporaryId = 1'000'000'000;

    /// Every call but the look-ups, oldest first, as "UpdateTaskAsync 17 true": the operation, the record's id and
    /// `syncRequired`; "StoreSendingAsync 17" for an edit as it leaves.
    QStringList Calls;
    int CurrentProjectId = 0;
    QList<std::shared_ptr<Models::ProjectSummary>> LocalProjects;

    /// Keeps a copy of the record as the server has it.
    template <typename Record>
    void Keep(RecordKind kind, const Record& record)
    {
        _entries[kind][record.Id] = {std::make_shared<Record>(record), false, false, StatusOf(record)};
    }

    /// Keeps a copy of the record as waiting to be created, under a fresh temporary id, which it answers.
    template <typename Record>
    int Queue(RecordKind kind, Record record)
    {
        record.Id = _nextTemporaryId++;
        _entries[kind][record.Id] = {std::make_shared<Record>(record), true, false, StatusOf(record)};
        return record.Id;
    }

    /// A pass has created the queued record on the server, which gave it `serverId`.
    void Renumber(RecordKind kind, int temporaryId, int serverId);

    bool IsQueued(RecordKind kind, int id) const;
    bool IsChanged(RecordKind kind, int id) const;

    /// The copy kept under that id; none when there is none.
    template <typename Record>
    std::shared_ptr<Record> Stored(RecordKind kind, int id) const
    {
        const Entry* entry = Find(kind, id);
        if (!entry)
            return nullptr;
        const auto* record = std::any_cast<std::shared_ptr<Record>>(&entry->Record);
        return record ? *record : nullptr;
    }

    Async<> StoreProjectAsync(std::shared_ptr<Models::Project> project) override;
    Async<std::shared_ptr<Models::Project>> GetProjectAsync(int id) override;
    Async<> AddNewIssuePriorityAsync(int projectId, QString newPrioirty) override;
    Async<> AddNewIssueCategoryAsync(int projectId, QString newCategory) override;
    int GetPendingSyncCount(int id) override;
    Async<QList<std::shared_ptr<Models::ProjectSummary>>> GetLocalProjectListAsync(bool onlyUnsynced) override;
    Async<bool> SyncChangesWithServerAsync() override;
    int GetUnsyncedChangeCount() override;
    std::optional<int> CountUnsyncedChanges() override { return GetUnsyncedChangeCount(); }
    int GetCurrentProjectId() override { return CurrentProjectId; }
    void HoldOfflinePrompt(bool) override {}
    Async<std::shared_ptr<Models::Issue>> AddIssueAsync(std::shared_ptr<Models::Issue> newIssue,
                                                        bool syncRequired) override;
    Async<bool> UpdateIssueAsync(std::shared_ptr<Models::Issue> editIssue, bool syncRequired) override;
    Async<std::shared_ptr<Models::Issue>> GetIssueByIdAsync(int id) override;
    Async<bool> UpdateSubSystemAsync(std::shared_ptr<Models::SubSystem> editSubSystem, bool syncRequired) override;
    Async<QString> GetSubSystemHierarchyAsync(int subSystemId) override;
    Async<std::shared_ptr<Models::Note>> AddNoteAsync(std::shared_ptr<Models::Note> newNote,
                                                      bool syncRequired) override;
    Async<bool> UpdateNoteAsync(std::shared_ptr<Models::Note> editNote, bool syncRequired) override;
    Async<std::shared_ptr<Models::File>> AddFileAsync(std::shared_ptr<Models::File> newFile,
                                                      bool syncRequired) override;
    Async<bool> UpdateCellsAsync(QList<std::shared_ptr<Models::TableCell>> editCells, bool syncRequired) override;
    Async<bool> UpdateTableAsync(std::shared_ptr<Models::Table> editTable, bool syncRequired) override;
    Async<bool> UpdateSystemAsync(std::shared_ptr<Models::System> editSystem, bool syncRequired) override;
    Async<bool> UpdateSystemPropertyAsync(std::shared_ptr<Models::SystemProperty> editProperty,
                                          bool syncRequired) override;
    Async<QString> GetSystemHierarchyAsync(int systemId) override;
    Async<bool> UpdateTaskAsync(std::shared_ptr<Models::Task> editTask, bool syncRequired) override;
    Async<std::shared_ptr<Models::Task>> AddTaskAsync(std::shared_ptr<Models::Task> newTask,
                                                      bool syncRequired) override;
    Async<QString> GetTaskHierarchyAsync(int taskId) override;
    Async<bool> StoreSendingAsync(std::shared_ptr<Models::Issue> editIssue) override;
    Async<bool> StoreSendingAsync(std::shared_ptr<Models::SubSystem> editSubSystem) override;
    Async<bool> StoreSendingAsync(std::shared_ptr<Models::Note> editNote) override;
    Async<bool> StoreSendingAsync(QList<std::shared_ptr<Models::TableCell>> editCells) override;
    Async<bool> StoreSendingAsync(std::shared_ptr<Models::Table> editTable) override;
    Async<bool> StoreSendingAsync(std::shared_ptr<Models::System> editSystem) override;
    Async<bool> StoreSendingAsync(std::shared_ptr<Models::SystemProperty> editProperty) override;
    Async<bool> StoreSendingAsync(std::shared_ptr<Models::Task> editTask) override;
    Async<Client::StoredRecord> LookUpAsync(RecordKind kind, int id) override;

private:
    struct Entry
    {
        std::any Record;
        bool IsNew = false;
        bool IsChanged = false;
        std::optional<int> Status;
    };

    const Entry* Find(RecordKind kind, int id) const;

    template <typename Record>
    static std::optional<int> StatusOf(const Record& record)
    {
        if constexpr (requires { record.TaskStatus; })
            return static_cast<int>(record.TaskStatus);
        else if constexpr (requires { record.SystemStatus; })
            return static_cast<int>(record.SystemStatus);
        else if constexpr (requires { record.SubItemStatus; })
            return static_cast<int>(record.SubItemStatus);
        else if constexpr (requires { record.IssueOwnerStatus; })
            return static_cast<int>(record.IssueOwnerStatus);
        else
            return std::nullopt;
    }

    template <typename Record>
    std::shared_ptr<Record> Add(const char* operation, RecordKind kind, std::shared_ptr<Record> record,
                                bool syncRequired);
    template <typename Record>
    bool Update(const char* operation, RecordKind kind, const std::shared_ptr<Record>& record, bool syncRequired);
    /// Keeps the edit's values with its marks as they are.
    template <typename Record>
    bool Sending(RecordKind kind, const std::shared_ptr<Record>& record);

    QMap<RecordKind, QMap<int, Entry>> _entries;
    QMap<RecordKind, QMap<int, int>> _renumbered;
    std::shared_ptr<Models::Project> _project;
    int _nextTemporaryId = FirstTemporaryId;
};

} // namespace Vontarel::Testing
