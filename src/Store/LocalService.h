#pragma once

#include "Client/ILocalService.h"
#include "Messaging/MessageHub.h"
#include "Store/Database.h"
#include "Store/IStoreHost.h"
#include "Store/Marks.h"

#include <QObject>

/// The offline store of the one downloaded project: a SQLite file that holds the project and every change made to
/// it on the device, and the synchronisation pass that brings the server to the same state. Every operation is one
/// job of the database worker, one transaction; messages and the offline prompt follow the commit.
namespace Vontarel::Store {

class SyncPass;

class LocalService : public QObject, public Client::ILocalService
{
    Q_OBJECT

public:
    static inline const QString DatabaseFilename = QStringLiteral("VontarelMirelV4.db3");

    /// Opens (or creates) the database in `folder` and subscribes to the tick and the compound-create bracket.
    LocalService(IStoreHost& host, Messaging::MessageHub& hub, const QString& folder, QObject* parent = nullptr);
    ~LocalService() override;

    Async<> StoreProjectAsync(std::shared_ptr<Models::Project> project) override;
    Async<std::shared_ptr<Models::Project>> GetProjectAsync(int id) override;
    Async<> AddNewIssuePriorityAsync(int projectId, QString newPrioirty) override;
    Async<> AddNewIssueCategoryAsync(int projectId, QString newCategory) override;
    int GetPendingSyncCount(int id) override;
    Async<QList<std::shared_ptr<Models::ProjectSummary>>> GetLocalProjectListAsync(bool onlyUnsynced) override;
    Async<bool> SyncChangesWithServerAsync() override;
    int GetUnsyncedChangeCount() override;
    int GetCurrentProjectId() override;
    void HoldOfflinePrompt(bool held) override { _promptHolds += held ? 1 : -1; }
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
    Async<Client::StoredRecord> LookUpAsync(Client::RecordKind kind, int id) override;

    /// Whether a synchronisation pass runs now.
    bool IsSyncing() const { return _syncing; }

    /// After a commit: announces a new count and, when the commit queued a change, shows the offline prompt.
    void Announce(const std::optional<CountChange>& change);

private:
    friend class SyncPass;

    /// Runs a job that changes rows and counts the marked rows again in the same transaction, then announces.
    template <typename Job, typename Result = std::invoke_result_t<Job&, Connection&>>
    Async<Result> Write(Job job);

    template <typename Record>
    Async<bool> Sending(QList<std::shared_ptr<Record>> edits, const char* what);
    template <typename Record>
    Async<bool> Edit(std::shared_ptr<Record> edited, bool syncRequired, const char* nullText, QString parameter,
                     QString argumentMessage, QString failureText);
    template <typename Record>
    Async<std::shared_ptr<Record>> Add(std::shared_ptr<Record> record, bool syncRequired, QString failureText);
    Async<> AddToList(int projectId, QString text, bool categories);

    IStoreHost& _host;
    Messaging::MessageHub& _hub;
    Database _database;
    bool _syncing = false;
    bool _compoundCreate = false;
    int _promptHolds = 0;
    std::unique_ptr<SyncPass> _pass;
};

} // namespace Vontarel::Store
