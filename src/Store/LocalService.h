#pragma once

#include "Client/ILocalService.h"
#include "Messaging/MessageHub.h"
#include "Store/Database.h"
#include "Store/IStoreHost.h"
#include "Store/Marks.h"
#include "Store/OnTheWire.h"

#include <QObject>

#include <map>
#include <set>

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
    std::optional<int> CountUnsyncedChanges() override;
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

    /// After a commit that counted the marked rows again: announces the count of waiting changes and, when the
    /// commit queued a change, shows the offline prompt.
    void Announce(const std::optional<CountChange>& change);
    /// Tells the screens the count of waiting changes when it is not what they were told last, so that they hear
    /// each change once; when it rose because a change was queued, shows the offline prompt.
    void AnnounceCount(int count, bool queued);

private:
    friend class SyncPass;

    /// A log sentence and the outside texts that fill its places: the log escapes those, never the sentence.
    struct Sentence
    {
        QString Pattern;
        QStringList Values;
    };

    /// Runs a job that changes rows and counts the marked rows again in the same transaction, then announces.
    template <typename Job, typename Result = std::invoke_result_t<Job&, Connection&>>
    Async<Result> Write(Job job);
    /// The same, for the caller to announce once it has settled what else the job changed.
    template <typename Job, typename Result = std::invoke_result_t<Job&, Connection&>>
    Async<std::pair<Result, std::optional<CountChange>>> Commit(Job job);

    template <typename Record>
    Async<bool> Sending(QList<std::shared_ptr<Record>> edits, const char* what);
    /// The end of a screen's write of these records was stored (`rows` their LocalIds), or could not be (`rows`
    /// none): then the lines that say they are on the wire outlive the write. Those rows hold the edit, and a line
    /// queues its row at the next pass or start, so each waits from now on; true when there is such a line. A
    /// stored end removed every line of its rows from the file, and the store forgets them with it. Then announces
    /// the count, once.
    template <typename Record>
    bool Ended(const std::vector<Record>& ended, const std::optional<std::vector<int>>& rows,
               const std::optional<CountChange>& change, bool queued);
    /// Queues the rows of the lines that outlived their writes, where no newer write of the row is on the wire.
    Async<> QueueWritesLeftAsync();
    int OutlivedCount() const { return int(_outlived.size()); }
    /// A copy of those lines, for a job: the store's memory of them belongs to the thread of the screens.
    std::vector<WireLine> OutlivedLines() const { return {_outlived.begin(), _outlived.end()}; }
    /// The count of waiting changes with the marked rows counted: each line that outlived its write adds its row
    /// when no mark counts it already. When it cannot be read, what is known without reading.
    int Waiting(int marked);
    template <typename Record>
    Async<bool> Edit(std::shared_ptr<Record> edited, bool syncRequired, const char* nullText, QString parameter,
                     QString argumentMessage, Sentence failure);
    template <typename Record>
    Async<std::shared_ptr<Record>> Add(std::shared_ptr<Record> record, bool syncRequired, Sentence failure);
    Async<> AddToList(int projectId, QString text, bool categories);

    IStoreHost& _host;
    Messaging::MessageHub& _hub;
    Database _database;
    /// The lines of the screens' writes on the wire now: the line of each record (table and id), by its row.
    std::map<std::pair<std::string_view, int>, WireLine> _onTheWire;
    /// Lines whose write has ended but whose end could not be stored.
    std::set<WireLine> _outlived;
    /// The count the screens were told last; none before the first.
    std::optional<int> _announced;
    bool _syncing = false;
    bool _compoundCreate = false;
    int _promptHolds = 0;
    std::unique_ptr<SyncPass> _pass;
};

} // namespace Vontarel::Store
