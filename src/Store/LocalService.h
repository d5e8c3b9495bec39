#pragma once

#include "Client/ILocalService.h"
#include "Messaging/MessageHub.h"
#include "Store/Database.h"
#include "Store/IStoreHost.h"
#include "Store/Marks.h"
#include "Store/OnTheWire.h"

#include <QObject>

#include <any>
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

    /// The database cannot be used as it lies: its file cannot be read, or its folder cannot be written.
    struct Unusable
    {
        StorageFault Fault = StorageFault::Failed;
        QString File;   ///< the database file
        QString Reason; ///< what refused, as the log has it
    };
    /// `heard` runs on the thread of the screens for each such failure, and at once for one heard before.
    void OnUnusable(std::function<void(const Unusable&)> heard);
    /// The count of waiting changes that the file at the path shows when only read, damaged as it may be; none
    /// when that cannot be read either.
    Async<std::optional<int>> CountLeftInFileAsync() const;
    /// Where SetAsideAsync puts the file when asked now: beside it, named with the time.
    QString AsidePath() const;
    /// Moves the file with its -wal and -shm whole to `aside`, after the jobs queued before, and starts on a new
    /// file: nothing waits any more.
    Async<> SetAsideAsync(QString aside);

    /// The count of waiting changes as one transaction read it, together with what the transaction changed.
    struct Tally
    {
        CountChange Marks;           ///< what the transaction did to the count of marked rows
        int Waiting = 0;             ///< those rows, and each of `Lines` that no mark counts
        std::vector<WireLine> Lines; ///< the lines that had outlived their writes when the transaction began
    };

    /// Runs a job that changes rows and counts the waiting changes again in the same transaction.
    template <typename Job, typename Result = std::invoke_result_t<Job&, Connection&>>
    Async<std::pair<Result, std::optional<Tally>>> Commit(Job job);
    /// After such a commit: announces the count of waiting changes and, when the commit queued a change, shows the
    /// offline prompt.
    void Announce(const std::optional<Tally>& tally);
    /// The same, saying whether the commit queued a change and whether the lines that outlived their writes
    /// changed with it. Nothing is announced when neither they nor the marked rows did.
    void Announce(const Tally& tally, bool queued, bool linesChanged);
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

    /// Commits a job, then announces.
    template <typename Job, typename Result = std::invoke_result_t<Job&, Connection&>>
    Async<Result> Write(Job job);

    template <typename Record>
    Async<bool> Sending(QList<std::shared_ptr<Record>> edits, const char* what);
    /// The end of a screen's write of these records was stored (`rows` their LocalIds), or could not be (`rows`
    /// none): then the lines that say they are on the wire outlive the write. Those rows hold the edit, and a line
    /// queues its row at the next pass or start, so each waits from now on; true when there is such a line. A
    /// stored end removed every line of its rows from the file, and the store forgets them with it. Then announces
    /// the count, once.
    template <typename Record>
    bool Ended(const std::vector<Record>& ended, const std::optional<std::vector<int>>& rows,
               const std::optional<Tally>& tally, bool queued);
    /// Queues the rows of the lines that outlived their writes, where no newer write of the row is on the wire.
    Async<> QueueWritesLeftAsync();
    int OutlivedCount() const { return int(_outlived.size()); }
    /// A copy of those lines, for a job: the store's memory of them belongs to the thread of the screens.
    std::vector<WireLine> OutlivedLines() const { return {_outlived.begin(), _outlived.end()}; }
    /// The count of waiting changes read from the file: the marked rows, and each line that outlived its write
    /// whose row no mark counts yet. None when it cannot be read.
    std::optional<int> ReadCount();
    /// The count of waiting changes: the last one a transaction read, while no line has outlived its write since;
    /// else read again; and when it cannot be read, what is known without reading.
    int CurrentCount();
    /// What is known without reading: the count last read, and each line that has outlived its write since, whose
    /// row may or may not be counted already. A guess is told as such, and the next count read corrects it.
    int GuessCount();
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
    /// Whether that count was a guess, made while the file could not be read, and whether the last count worked
    /// out was.
    bool _guessed = false;
    bool _guessing = false;
    /// The count of waiting changes last read, and the lines that had outlived their writes then; none before the
    /// first read.
    struct Known
    {
        int Count = 0;
        std::vector<WireLine> Lines;
    };
    std::optional<Known> _known;
    bool _syncing = false;
    /// Creates that the server carried out but whose answer the device could not record, by kind and LocalId: the
    /// record stands on the server, so a later pass of this run records the answer rather than create it again. Each
    /// holds a SyncPass answer of its kind's record.
    std::map<std::pair<Client::RecordKind, int>, std::any> _unrecorded;
    bool _compoundCreate = false;
    int _promptHolds = 0;
    std::unique_ptr<SyncPass> _pass;
    std::function<void(const Unusable&)> _unusableHeard;
    std::optional<Unusable> _unusable;
};

template <typename Job, typename Result>
Async<std::pair<Result, std::optional<LocalService::Tally>>> LocalService::Commit(Job job)
{
    // A line that a commit before this one ended is no longer in the file, and no longer counts.
    co_return co_await _database.Run([job = std::move(job), lines = OutlivedLines()](Connection& connection) mutable {
        auto result = job(connection);
        std::optional<Tally> tally;
        if (const auto change = Recount(connection))
            tally = Tally{*change, change->After + CountUnmarked(connection, lines), lines};
        return std::pair(std::move(result), std::move(tally));
    });
}

} // namespace Vontarel::Store
