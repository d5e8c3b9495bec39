/*
 * Runs reads and writes of the stored project as jobs of the database worker, then tells the
 * screens how many changes still wait for the server. An edit that is sent takes two steps:
 * Sending stores it with a line that says it is on the wire, and Edit later stores how the write
 * ended, after which Ended settles that line. A line whose end could not be stored moves to
 * _outlived, counts as a waiting change and is queued by QueueWritesLeftAsync. The memory of lines
 * and counts stays outside the jobs, which get copies of what they need. A count comes from the
 * commit that changed it, from a blocking read or, when the file cannot be read, from a guess that
 * a later read corrects.
 */
#include "Store/LocalService.h"

#include "Logging/Logger.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Store/Breadcrumbs.h"
#include "Store/ProjectReader.h"
#include "Store/ProjectWriter.h"
#include "Store/Recorder.h"
#include "Store/StoreErrors.h"
#include "Store/SyncPass.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <sqlite3.h>

namespace Vontarel::Store {
namespace {

/// The sum of the projects' waiting changes in the file at `path`, opened only to read, so that a damaged file
/// tells what it still can and is written to by nothing.
std::optional<int> CountWaitingAsItLies(const QString& path)
{
    sqlite3* database = nullptr;
    std::optional<int> count;
    if (sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* sum = nullptr;
        // COALESCE turns the NULL sum of an empty table into 0, so an empty result means that the
        // reading failed, not that there were no projects.
        if (sqlite3_prepare_v2(database, "SELECT COALESCE(SUM(\"UnsyncedChanges\"), 0) FROM \"Projects\"", -1, &sum,
                               nullptr)
                == SQLITE_OK
            && sqlite3_step(sum) == SQLITE_ROW)
            count = sqlite3_column_int(sum, 0);
        // The statement goes before the connection, since sqlite3_close refuses to close while a
        // statement is open. When the prepare failed, `sum` is null and finalizing it does
        // nothing.
        sqlite3_finalize(sum);
    }
    // Stands outside the branch because sqlite3_open_v2 can hand out a connection even when it
    // fails, and that one has to be closed too.
    sqlite3_close(database);
    return count;
}

} // namespace

using namespace Messaging;

// The error callback can fire from the worker while later members, such as _unusable, are not
// built yet. It therefore only posts a call, which the event loop of this object's thread delivers
// later.
LocalService::LocalService(IStoreHost& host, MessageHub& hub, const QString& folder, QObject* parent)
    : QObject(parent)
    , _host(host)
    , _hub(hub)
    , _database(QDir(folder).filePath(DatabaseFilename), &QueueWritesLeftOnTheWire,
                [this](const StorageError& error) {
                    // Copied into values of its own, because the error is a reference that need
                    // not last until the posted call runs.
                    Unusable unusable{error.Fault(), _database.Path(), error.Message()};
                    QMetaObject::invokeMethod(
                        this,
                        [this, unusable] {
                            // Kept as well as told, so that a listener registered later still
                            // hears of the failure through OnUnusable.
                            _unusable = unusable;
                            if (_unusableHeard)
                                _unusableHeard(unusable);
                        },
                        Qt::QueuedConnection);
                })
    , _pass(std::make_unique<SyncPass>(*this))
{
    // The tables are made, and the writes that a previous run left on the wire queued, by the first job; every
    // later one waits behind it. A failure is logged by the worker.
    SafeFireAndForget(_database.Run([](Connection&) {}), [](const std::exception&) {});

    hub.Subscribe<UnsyncedChangeMessage>(this, MessageIds::SyncChanges,
                                         [this] { SafeFireAndForget(_pass->RunFromTick()); });
    // Between the two messages AnnounceCount still sends counts but shows no offline prompt, so
    // the parts of a compound create do not each raise one.
    hub.Subscribe<CompoundCreateMessage>(this, MessageIds::CompoundCreateStart, [this] { _compoundCreate = true; });
    hub.Subscribe<CompoundCreateMessage>(this, MessageIds::CompoundCreateEnd, [this] { _compoundCreate = false; });
}

// Defined here rather than in the header, where SyncPass is only declared: the unique_ptr needs
// the whole type to delete it.
LocalService::~LocalService() = default;

void LocalService::OnUnusable(std::function<void(const Unusable&)> heard)
{
    // Replaces any listener set before. The new one hears the remembered failure at once, because
    // _unusable stays set until SetAsideAsync clears it.
    _unusableHeard = std::move(heard);
    if (_unusableHeard && _unusable)
        _unusableHeard(*_unusable);
}

// Goes past _database and opens a connection of its own, so it can answer when the store's own
// connection cannot. The job holds a copy of the path and does not touch this object.
Async<std::optional<int>> LocalService::CountLeftInFileAsync() const
{
    co_return co_await RunOnWorker([path = _database.Path()] { return CountWaitingAsItLies(path); });
}

// Tries the stamped name without a counter first, then the same name ending in -1, -2 and so on
// until no such file exists. The stamp is fine to the second, so two calls within one second can
// need the counter. The name is not reserved: it is free only at the moment of asking.
QString LocalService::AsidePath() const
{
    const QFileInfo file(_database.Path());
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside;
    for (int counter = 0; aside.isEmpty() || QFileInfo::exists(aside); ++counter)
        aside = file.dir().filePath(Format("{0}-{1}{2}.{3}", file.completeBaseName(), stamp,
                                           counter ? Format("-{0}", counter) : QString(), file.suffix()));
    return aside;
}

// If the move throws, nothing below it runs, and the memory of lines and counts still fits the old
// file.
Async<> LocalService::SetAsideAsync(QString aside)
{
    // The object may be destroyed while the move is awaited. The guard is checked before any
    // member is touched again, and the log line uses the copied path.
    const QPointer self(this);
    const QString path = _database.Path();
    co_await _database.SetAsideAsync(aside);
    Logger::Info("The database {0} was set aside as {1}; a new one starts.", path, aside);
    if (!self)
        co_return;
    // These three describe the old file. Left in place, its lines would be counted as waiting in
    // the new file, and CurrentCount could return the old count.
    _unusable.reset();
    _outlived.clear();
    _known.reset();
    AnnounceCount(0, false);
}

// The caller resumes after the screens have been told. A job that throws passes straight through,
// and nothing is announced for it.
template <typename Job, typename Result>
Async<Result> LocalService::Write(Job job)
{
    auto [result, tally] = co_await Commit(std::move(job));
    Announce(tally);
    co_return std::move(result);
}

void LocalService::Announce(const std::optional<Tally>& tally)
{
    // Without a tally the transaction did not change the count, and there is nothing to tell. A
    // rise of the marked rows is what counts as a queued change here, and so what may bring up the
    // prompt.
    if (tally)
        Announce(*tally, tally->Marks.Rose(), false);
}

void LocalService::Announce(const Tally& tally, bool queued, bool linesChanged)
{
    // Remembered even when nothing is announced, together with the lines the count covered.
    // CurrentCount compares those lines with _outlived to see whether the count still holds.
    _known = Known{tally.Waiting, tally.Lines};
    // Has to come before AnnounceCount, which copies this flag into _guessed.
    _guessing = false;
    // CurrentCount is asked instead of using tally.Waiting, because a line may have outlived its
    // write since the commit took its copy of the lines. The tally would miss that line, and then
    // the file is read again.
    if (tally.Marks.Changed() || linesChanged)
        AnnounceCount(CurrentCount(), queued);
}

void LocalService::AnnounceCount(int count, bool queued)
{
    // Set before the early return, so that a real count equal to the guess clears the flag
    // although no message goes out.
    _guessed = _guessing;
    if (count == _announced)
        return;
    // Recorded before the send: a handler that comes back here with the same count returns at
    // once, and a send that fails is not repeated for that count.
    _announced = count;
    try {
        // The change is already committed by now, so a failing subscriber is logged and does not
        // make the stored edit look refused.
        _hub.Send<UnsyncedChangeMessage, int>(MessageIds::UnsyncedCountChanged, count);
    } catch (const std::exception& error) {
        Logger::Error(error, "Unsynced count was decremented, but there was a problem updating the ui.");
    }
    // Reached only when the count differs from the last one told, so an edit that leaves it as it
    // was brings up no prompt. Holds are counted, and the prompt stays away until each hold has
    // been released.
    if (queued && !_compoundCreate && _promptHolds == 0)
        _host.ShowOfflinePrompt();
}

// Storing and reading the project

Async<> LocalService::StoreProjectAsync(std::shared_ptr<Models::Project> project)
{
    if (!project)
        throw ArgumentError("project", "StoreForOfflineUse called with a null project.");
    const QString name = project->ProjectName;
    try {
        // Checked before the first wait, so a project is not replaced under a pass that is sending
        // its changes. The refusal is logged and thrown on like the other failures in this block.
        if (_syncing)
            throw UnsyncedChangesPending("A synchronisation pass is sending the stored project's changes.");
        const auto user = _host.GetUserInfo();
        if (!user)
            throw Error("Nobody is signed in to store the project for.");
        // The user's id is read here and captured by value, so the job does not ask the host. The
        // project itself is shared, not copied: the caller must leave it alone until the call
        // ends. The job returns true because Commit puts the result into a pair, which cannot hold
        // void.
        co_await Write([project, downloadedBy = user->Id](Connection& connection) {
            StoreProject(connection, *project, downloadedBy);
            return true;
        });
    } catch (const std::exception& error) {
        Logger::Error(error, "Error storing project {0} for offline use.", name);
        throw;
    }
}

Async<std::shared_ptr<Models::Project>> LocalService::GetProjectAsync(int id)
{
    try {
        // Awaited inside the try on purpose. Returning the pending read directly would let its
        // failure pass the handler below unlogged.
        co_return co_await _database.Run([id](Connection& connection) { return ReadProject(connection, id); });
    } catch (const std::exception& error) {
        Logger::Error(error, "Error getting project {0} from local storage.", id);
        throw;
    }
}

Async<std::shared_ptr<Models::Issue>> LocalService::GetIssueByIdAsync(int id)
{
    return _database.Run(
        [id](Connection& connection) { return ReadIssue(connection, Resolve(connection, RecordKind::Issue, id)); });
}

Async<Client::StoredRecord> LocalService::LookUpAsync(Client::RecordKind kind, int id)
{
    return _database.Run([kind, id](Connection& connection) {
        Client::StoredRecord stored;
        // Resolve may turn the given id into another one, and the caller gets that id back even
        // when no row is found.
        stored.Id = Resolve(connection, kind, id);
        // The first argument is never read. Its type, a member pointer into Row of some record, is
        // what lets the compiler work out Record for the call.
        const auto fill = [&]<typename Record>(std::optional<int> Row<Record>::*, auto status) {
            if (const auto row = FindById<Record>(connection, stored.Id)) {
                stored.IsStored = true;
                stored.IsNew = row->IsNew;
                // Kinds without a status pass nullptr. The test must be made at compile time,
                // because applying nullptr as a member pointer would not compile.
                if constexpr (!std::is_same_v<decltype(status), std::nullptr_t>)
                    stored.Status = static_cast<int>(row->Model.*status);
            }
        };
        switch (kind) {
        case RecordKind::Project:
            fill(&LocalProject::LocalId, nullptr);
            break;
        case RecordKind::SystemGroup:
            fill(&LocalSystemGroup::LocalId, nullptr);
            break;
        case RecordKind::System:
            fill(&LocalSystem::LocalId, &Models::System::SystemStatus);
            break;
        case RecordKind::SubSystem:
            fill(&LocalSubSystem::LocalId, &Models::SubSystem::SubItemStatus);
            break;
        case RecordKind::SystemProperty:
            fill(&LocalSystemProperty::LocalId, nullptr);
            break;
        case RecordKind::Task:
            fill(&LocalTask::LocalId, &Models::Task::TaskStatus);
            break;
        case RecordKind::Issue:
            fill(&LocalIssue::LocalId, &Models::Issue::IssueOwnerStatus);
            break;
        case RecordKind::Note:
            fill(&LocalNote::LocalId, nullptr);
            break;
        case RecordKind::File:
            fill(&LocalFile::LocalId, nullptr);
            break;
        case RecordKind::Table:
            fill(&LocalTable::LocalId, nullptr);
            break;
        case RecordKind::TableCell:
            fill(&LocalTableCell::LocalId, nullptr);
            break;
        }
        return stored;
    });
}

// Edits on the wire

template <typename Record>
Async<bool> LocalService::Sending(QList<std::shared_ptr<Record>> edits, const char* what)
{
    // An empty list is refused too, since the failure log below reads copies.front().
    if (edits.isEmpty() || std::ranges::any_of(edits, [](const auto& edit) { return !edit; }))
        throw ArgumentError("edits", Format("Cannot send a null {0}.", what));
    // Copied before the first wait, so that what a screen does to its objects afterwards does not
    // reach the worker.
    std::vector<Record> copies;
    for (const auto& edit : edits)
        copies.push_back(RowOf(*edit).Model);
    try {
        // Not counted: the server may yet take it. Should it not, the end of the write marks the row.
        const auto rows = co_await _database.Run([copies](Connection& connection) {
            // Takes one entry per copy, in the same order and empty where RecordSending gave no
            // row, so that rows[i] belongs to copies[i]. The job runs without Commit, so there is
            // no recount and no announcement.
            std::vector<std::optional<int>> begun;
            for (const auto& copy : copies)
                begun.push_back(RecordSending(connection, copy));
            return begun;
        });
        // Runs after the commit, so a failed job leaves the map as it was. A record with Id 41
        // kept in row 7 gets the key (table, 41) and the line (table, 7). A newer write of the
        // same record replaces the entry.
        for (std::size_t i = 0; i < copies.size(); ++i)
            if (rows[i])
                _onTheWire[{TableOf<Record>::Name, copies[i].Id}] = {TableOf<Record>::Name, *rows[i]};
        // True says that the job committed, not that each edit had a row to go to.
        co_return true;
    } catch (const std::exception& error) {
        Logger::Error(error, "Error keeping {0} {1} before sending it.", what, copies.front().Id);
        co_return false;
    }
}

// This and the overloads after it wrap a single record in a list. A null pointer goes into the
// list as it is and is refused by Sending.
Async<bool> LocalService::StoreSendingAsync(std::shared_ptr<Models::Issue> editIssue)
{
    return Sending<Models::Issue>({std::move(editIssue)}, "issue");
}

Async<bool> LocalService::StoreSendingAsync(std::shared_ptr<Models::SubSystem> editSubSystem)
{
    return Sending<Models::SubSystem>({std::move(editSubSystem)}, "sub system");
}

Async<bool> LocalService::StoreSendingAsync(std::shared_ptr<Models::Note> editNote)
{
    return Sending<Models::Note>({std::move(editNote)}, "note");
}

Async<bool> LocalService::StoreSendingAsync(QList<std::shared_ptr<Models::TableCell>> editCells)
{
    return Sending<Models::TableCell>(std::move(editCells), "cell");
}

Async<bool> LocalService::StoreSendingAsync(std::shared_ptr<Models::Table> editTable)
{
    return Sending<Models::Table>({std::move(editTable)}, "table");
}

Async<bool> LocalService::StoreSendingAsync(std::shared_ptr<Models::System> editSystem)
{
    return Sending<Models::System>({std::move(editSystem)}, "system");
}

Async<bool> LocalService::StoreSendingAsync(std::shared_ptr<Models::SystemProperty> editProperty)
{
    return Sending<Models::SystemProperty>({std::move(editProperty)}, "system property");
}

Async<bool> LocalService::StoreSendingAsync(std::shared_ptr<Models::Task> editTask)
{
    return Sending<Models::Task>({std::move(editTask)}, "task");
}

template <typename Record>
bool LocalService::Ended(const std::vector<Record>& ended, const std::optional<std::vector<int>>& rows,
                         const std::optional<Tally>& tally, bool queued)
{
    // `ended` and `rows` run side by side: (*rows)[i] is the LocalId of ended[i]. When the end was
    // not stored and no line is on the wire either, nothing changes and the answer is false, which
    // tells Edit that the change was not kept.
    bool outlives = false;
    bool linesChanged = false;
    for (std::size_t i = 0; i < ended.size(); ++i) {
        const auto line = _onTheWire.find({TableOf<Record>::Name, ended[i].Id});
        // In both branches the erase or insert stands left of the ||, so it runs for each record.
        // The other way round, it would be skipped as soon as linesChanged was true.
        if (rows) {
            // The stored end removed the row's line from the file, whichever write of the row left it there: the
            // next pass must not queue the row again for it.
            linesChanged = _outlived.erase({TableOf<Record>::Name, (*rows)[i]}) > 0 || linesChanged;
        } else if (line != _onTheWire.end()) {
            // A line that stays queues the row as it is now, with this write's edit, even when an earlier write of
            // the row left it there.
            linesChanged = _outlived.insert(line->second).second || linesChanged;
            // Set even when the line was in _outlived already: the count then stays the same, but
            // the edit is still kept.
            outlives = true;
        }
        // The write is over either way. An entry left here would make QueueWritesLeftAsync take
        // the row for one still being sent and pass over its line. The line was copied into
        // _outlived above, so erasing the entry does not lose it.
        if (line != _onTheWire.end())
            _onTheWire.erase(line);
    }
    // One announcement, of the count that the commit read, or of the one that the new lines make.
    if (tally)
        Announce(*tally, tally->Marks.Rose(), linesChanged);
    else if (linesChanged)
        AnnounceCount(GetUnsyncedChangeCount(), queued);
    return outlives;
}

Async<> LocalService::QueueWritesLeftAsync()
{
    // Works on a list of its own, since _outlived can change while the commit is awaited.
    std::vector<WireLine> lines;
    for (const WireLine& line : _outlived)
        // A newer write of the row, on the wire now, ends the line itself and stores what became of it.
        if (std::ranges::none_of(_onTheWire, [&](const auto& onTheWire) { return onTheWire.second == line; }))
            lines.push_back(line);
    if (lines.empty())
        co_return;
    try {
        // With three marked rows and one unmarked outlived line, four changes wait. The commit
        // marks that line's row, and the count is then four marks and no line: still four.
        const auto tally = co_await Commit([lines](Connection& connection) {
            QueueWritesLeft(connection, lines);
            return true;
        });
        // Erased only once the commit has succeeded, and one by one: clearing the whole set would
        // lose lines that were added during the wait.
        for (const WireLine& line : lines)
            _outlived.erase(line);
        // The marks take the lines' place: nothing new waits, and the count stays as it was, unless a line's row
        // was gone.
        if (tally.second)
            Announce(*tally.second, false, true);
    } catch (const std::exception& error) {
        // Not thrown on. The lines stay in _outlived, still count as waiting and are taken up
        // again by the next call.
        Logger::Error(error, "Error queueing {0} changes whose end could not be stored.", int(lines.size()));
    }
}

// Edits

template <typename Record>
Async<bool> LocalService::Edit(std::shared_ptr<Record> edited, bool syncRequired, const char* nullText,
                               QString parameter, QString argumentMessage, Sentence failure)
{
    if (!edited) {
        Logger::Error(QString::fromUtf8(nullText));
        throw ArgumentError(parameter, argumentMessage);
    }
    // A copy made before the first wait, in a vector because Ended works on lists. The job and
    // Ended both use it, so they agree on the record even if the caller's object changes
    // meanwhile.
    const std::vector<Record> ended{RowOf(*edited).Model};
    std::pair<int, std::optional<Tally>> stored;
    try {
        stored = co_await Commit([copy = ended.front(), syncRequired](Connection& connection) {
            return RecordEdit(connection, copy, syncRequired);
        });
    } catch (const RecordNotFound&) {
        // Stands before the general handler because handlers are tried in order. Ended still has
        // to take the record off the wire, but its answer is ignored: without a row, the caller is
        // told by the exception.
        Ended(ended, std::nullopt, std::nullopt, syncRequired);
        throw;
    } catch (const std::exception& error) {
        Logger::Write(Logger::Level::Error, failure.Pattern, failure.Values, &error);
        // The row has held the edit since it left, and its line queues it: the change is kept, and waits. An edit
        // that the device's storage refused tells the caller how it failed, for the user to read.
        const bool kept = Ended(ended, std::nullopt, std::nullopt, syncRequired);
        // There are three outcomes: a kept edit returns true, a storage fault that kept nothing is
        // thrown on, and any other failure returns false.
        if (!kept && IsStorageFault(error))
            throw;
        co_return kept;
    }
    // Outside the try, so that trouble while announcing is not handled as a failed edit and the
    // record is not ended twice.
    Ended(ended, std::vector<int>{stored.first}, stored.second, syncRequired);
    co_return true;
}

Async<bool> LocalService::UpdateTaskAsync(std::shared_ptr<Models::Task> editTask, bool syncRequired)
{
    // Built before the call because the pointer is moved into it. A null task has to be survived
    // here, since Edit refuses it only afterwards; the other updates below do the same.
    const Sentence failure{"Error updating task {0}.", {editTask ? QString::number(editTask->Id) : QString()}};
    return Edit(std::move(editTask), syncRequired, "UpdateTaskAsync was called with a null task.", "editTask",
                "Cannot edit a null task.", failure);
}

Async<bool> LocalService::UpdateSystemPropertyAsync(std::shared_ptr<Models::SystemProperty> editProperty,
                                                    bool syncRequired)
{
    // The empty list for a null property is never matched to the two places in the pattern: Edit
    // throws before it would log the sentence.
    const Sentence failure{"Error updating system property {0} on system {1}.",
                           editProperty
                               ? QStringList{editProperty->PropertyName, QString::number(editProperty->SystemId)}
                               : QStringList()};
    return Edit(std::move(editProperty), syncRequired,
                "UpdateSystemPropertyAsync was called with a null system property.", "editProperty",
                "Cannot edit a null system property.", failure);
}

Async<bool> LocalService::UpdateSystemAsync(std::shared_ptr<Models::System> editSystem, bool syncRequired)
{
    const Sentence failure{"Error updating system {0}.", {editSystem ? editSystem->SystemName : QString()}};
    return Edit(std::move(editSystem), syncRequired, "UpdateSystemAsync was called with a null system.", "editSystem",
                "Cannot edit a null system.", failure);
}

Async<bool> LocalService::UpdateTableAsync(std::shared_ptr<Models::Table> editTable, bool syncRequired)
{
    const Sentence failure{"Error updating table {0}.", {editTable ? QString::number(editTable->Id) : QString()}};
    return Edit(std::move(editTable), syncRequired, "UpdateTableAsync was called with a null table.", "editTable",
                "Cannot edit a null table.", failure);
}

Async<bool> LocalService::UpdateNoteAsync(std::shared_ptr<Models::Note> editNote, bool syncRequired)
{
    const Sentence failure{"Error updating note {0}.", {editNote ? QString::number(editNote->Id) : QString()}};
    return Edit(std::move(editNote), syncRequired, "UpdateNoteAsync was called with a null note.", "editNote",
                "Cannot edit a null note.", failure);
}

Async<bool> LocalService::UpdateSubSystemAsync(std::shared_ptr<Models::SubSystem> editSubSystem, bool syncRequired)
{
    const Sentence failure{"Error updating subsystem {0}.", {editSubSystem ? editSubSystem->SubItemName : QString()}};
    return Edit(std::move(editSubSystem), syncRequired, "UpdateSubSystemAsync was called with a null sub system.",
                "editSubSystem", "Cannot edit a null sub system.", failure);
}

Async<bool> LocalService::UpdateIssueAsync(std::shared_ptr<Models::Issue> editIssue, bool syncRequired)
{
    const Sentence failure{"Error updating issue {0}.", {editIssue ? editIssue->IssueIdentifier : QString()}};
    return Edit(std::move(editIssue), syncRequired, "UpdateIssueAsync called with a null issue.", "editIssue",
                "Cannot edit a null issue.", failure);
}

Async<bool> LocalService::UpdateCellsAsync(QList<std::shared_ptr<Models::TableCell>> editCells, bool syncRequired)
{
    if (editCells.isEmpty() || std::ranges::any_of(editCells, [](const auto& cell) { return !cell; })) {
        Logger::Error("UpdateCellsAsync was called with a null cell.");
        throw ArgumentError("editCells", "Cannot edit a null or empty list of cells.");
    }
    // Does not go through Edit, which stores one record per commit; here all the cells share one.
    std::vector<Models::TableCell> cells;
    for (const auto& cell : editCells)
        cells.push_back(RowOf(*cell).Model);
    std::pair<std::vector<int>, std::optional<Tally>> stored;
    try {
        stored = co_await Commit([cells, syncRequired](Connection& connection) {
            // All of them or none: a half-written table is worse than a refused edit.
            std::vector<int> rows;
            for (const auto& cell : cells) {
                // Looked up first so that a missing cell ends the job with this message. If the
                // third of five cells is missing, the two already written are rolled back with the
                // transaction.
                if (!FindById<Models::TableCell>(connection, cell.Id))
                    throw RecordNotFound("Attempted to edit cells but no cells found.");
                // Kept in the order of `cells`, because Ended matches the two lists by position.
                rows.push_back(RecordEdit(connection, cell, syncRequired));
            }
            return rows;
        });
    } catch (const RecordNotFound& error) {
        Logger::Error(error.Message());
        Ended(cells, std::nullopt, std::nullopt, syncRequired);
        throw;
    } catch (const std::exception& error) {
        // The transaction failed for all the cells together, so each of them gets its own log
        // entry.
        for (const auto& cell : cells)
            Logger::Error(error, "Error updating cell {0}.", cell.Id);
        const bool kept = Ended(cells, std::nullopt, std::nullopt, syncRequired);
        if (!kept && IsStorageFault(error))
            throw;
        co_return kept;
    }
    Ended(cells, stored.first, stored.second, syncRequired);
    co_return true;
}

// New records

template <typename Record>
Async<std::shared_ptr<Record>> LocalService::Add(std::shared_ptr<Record> record, bool syncRequired, Sentence failure)
{
    // Dereferences `record` unchecked, so the callers refuse null first. Goes through Write and
    // not Ended: no line on the wire is settled for a new record.
    try {
        auto stored = co_await Write([copy = RowOf(*record).Model, syncRequired](Connection& connection) {
            return RecordNew(connection, copy, syncRequired);
        });
        // When the job returns no record, the caller gets its own back. A null result from here
        // therefore means a failure.
        co_return stored ? stored : record;
    } catch (const std::exception& error) {
        Logger::Write(Logger::Level::Error, failure.Pattern, failure.Values, &error);
        // The caller tells the user how the device's storage failed.
        if (IsStorageFault(error))
            throw;
        co_return std::shared_ptr<Record>();
    }
}

Async<std::shared_ptr<Models::Task>> LocalService::AddTaskAsync(std::shared_ptr<Models::Task> newTask,
                                                                bool syncRequired)
{
    // The four adding methods are plain functions, not coroutines, so a null argument throws at
    // the call itself and not when the result is awaited.
    if (!newTask) {
        Logger::Error("AddTaskAsync called with a null task.");
        throw ArgumentError("newTask", "Cannot create with a null task.");
    }
    const Sentence failure{"Error adding task {0}.", {QString::number(newTask->Id)}};
    return Add(std::move(newTask), syncRequired, failure);
}

Async<std::shared_ptr<Models::Issue>> LocalService::AddIssueAsync(std::shared_ptr<Models::Issue> newIssue,
                                                                  bool syncRequired)
{
    if (!newIssue) {
        Logger::Error("AddSystemIssueAsync called with a null issue.");
        throw ArgumentError("newIssue", "Cannot create with a null issue.");
    }
    const Sentence failure{"Error adding issue {0}.", {newIssue->IssueDescription}};
    return Add(std::move(newIssue), syncRequired, failure);
}

Async<std::shared_ptr<Models::Note>> LocalService::AddNoteAsync(std::shared_ptr<Models::Note> newNote,
                                                                bool syncRequired)
{
    if (!newNote)
        throw ArgumentError("newNote", "Cannot create with a null note.");
    return Add(std::move(newNote), syncRequired, {"Error adding a note to the local database.", {}});
}

Async<std::shared_ptr<Models::File>> LocalService::AddFileAsync(std::shared_ptr<Models::File> newFile,
                                                                bool syncRequired)
{
    if (!newFile)
        throw ArgumentError("newFile", "Cannot create with a null file.");
    return Add(std::move(newFile), syncRequired, {"Error adding a file to the local database.", {}});
}

Async<bool> LocalService::SyncChangesWithServerAsync()
{
    // Run is the pass asked for by a caller, who gets its result; the tick message starts
    // RunFromTick instead and waits for nothing.
    return _pass->Run();
}

// Breadcrumbs

Async<QString> LocalService::GetSubSystemHierarchyAsync(int subSystemId)
{
    // The three breadcrumb reads capture nothing but the id. A failure is not caught here and goes
    // to the caller.
    return _database.Run([subSystemId](Connection& connection) { return SubSystemLine(connection, subSystemId); });
}

Async<QString> LocalService::GetSystemHierarchyAsync(int systemId)
{
    return _database.Run([systemId](Connection& connection) { return SystemLine(connection, systemId); });
}

Async<QString> LocalService::GetTaskHierarchyAsync(int taskId)
{
    return _database.Run([taskId](Connection& connection) { return TaskLine(connection, taskId); });
}

// The project list and its counts

int LocalService::GetCurrentProjectId()
{
    return _host.ProjectId();
}

std::optional<int> LocalService::ReadCount()
{
    try {
        auto lines = OutlivedLines();
        // The job may use `lines` by reference because this call blocks until the job is done.
        // Afterwards the same list is moved into _known beside the count it belongs to.
        const int count = _database.RunBlocking([&lines](Connection& connection) {
            auto& total = connection.Prepare(
                "SELECT COALESCE(SUM(\"UnsyncedChanges\"), 0) FROM \"Projects\" WHERE \"UnsyncedChanges\" > 0");
            // The value is read between Step and Reset: it is gone after the reset, and without
            // the reset the statement, which belongs to the connection, would stay in the middle
            // of its read.
            total.Step();
            const int marked = total.Int(0);
            total.Reset();
            // With marks that add up to three and two lines, one of whose rows is marked already,
            // the count is 3 + 1 = 4.
            return marked + CountUnmarked(connection, lines);
        });
        _known = Known{count, std::move(lines)};
        _guessing = false;
        return count;
    } catch (const std::exception& error) {
        // _known and _guessing are left as they were, so GuessCount can still build on the last
        // count that was read.
        Logger::Error(error, "Error getting GetUnsyncedChangeCount");
        return std::nullopt;
    }
}

// Gives none where GetUnsyncedChangeCount would guess, and announces nothing. If the screens hold
// a guess, _guessed stays set, and the next GetUnsyncedChangeCount corrects them.
std::optional<int> LocalService::CountUnsyncedChanges()
{
    return ReadCount();
}

int LocalService::GetUnsyncedChangeCount()
{
    const std::optional<int> count = ReadCount();
    if (!count)
        return GuessCount();
    // The screens were told a guess while the file could not be read: now they hear what it holds.
    if (_guessed)
        AnnounceCount(*count, false);
    return *count;
}

int LocalService::CurrentCount()
{
    // If the last count covered lines A and B, it still serves while _outlived holds A, B or both.
    // Once a line C is there, the file has to be read again.
    if (_known && std::ranges::all_of(_outlived, [&](const WireLine& line) {
            return std::ranges::find(_known->Lines, line) != _known->Lines.end();
        }))
        return _known->Count;
    return GetUnsyncedChangeCount();
}

int LocalService::GuessCount()
{
    // Set first, so that an AnnounceCount that follows remembers the number it sends as a guess.
    _guessing = true;
    if (!_known)
        return OutlivedCount();
    // If the last count was 3 and covered line A, and _outlived now holds A and B, the guess is 4.
    // Before any count was read, the lines alone are the guess.
    const auto since = std::ranges::count_if(
        _outlived, [&](const WireLine& line) { return std::ranges::find(_known->Lines, line) == _known->Lines.end(); });
    return _known->Count + int(since);
}

int LocalService::GetPendingSyncCount(int id)
{
    return _database.RunBlocking([id, lines = OutlivedLines()](Connection& connection) {
        // Should several rows carry the same Id, the one with the lowest LocalId answers. An
        // unknown project gives 0, whatever lines there are.
        const auto project = SelectFirst<Models::Project>(connection, "WHERE \"Id\" = ? ORDER BY \"LocalId\"", id);
        // The lines that outlived their writes are of the one stored project.
        return project ? project->Extra.UnsyncedChanges + CountUnmarked(connection, lines) : 0;
    });
}

Async<QList<std::shared_ptr<Models::ProjectSummary>>> LocalService::GetLocalProjectListAsync(bool onlyUnsynced)
{
    // The stored project waits as well when a line outlives its write.
    const bool unsyncedOnly = onlyUnsynced && OutlivedCount() == 0;
    // With even one outlived line the filter is dropped: its row may carry no mark yet, and the
    // project would be missing from a list of those with waiting changes.
    return _database.Run([onlyUnsynced = unsyncedOnly](Connection& connection) {
        const auto projects = Select<Models::Project>(
            connection,
            onlyUnsynced ? "WHERE \"UnsyncedChanges\" > 0 ORDER BY \"ProjectName\"" : "ORDER BY \"ProjectName\"");
        // Resets the statement after reading, so that it can be bound and run again for the next
        // project.
        const auto count = [&](const char* sql, int value) {
            auto& statement = connection.Prepare(sql).With(value);
            statement.Step();
            const int result = statement.Int(0);
            statement.Reset();
            return result;
        };
        QList<std::shared_ptr<Models::ProjectSummary>> list;
        for (const auto& project : projects) {
            auto summary = std::make_shared<Models::ProjectSummary>();
            summary->Id = project.Model.Id;
            summary->Name = project.Model.ProjectName;
            summary->Status = project.Model.ProjectStatus;
            summary->LastActivity = project.Model.LastActivity;
            // Neither this count nor the next names a project. Both take the whole table, which
            // rests on the file holding a single project.
            summary->OpenIssueCount
                = count("SELECT COUNT(*) FROM \"Issues\" WHERE \"IssueOwnerStatus\" = ?", int(IssueStatusEnum::Open));
            summary->WorkItemCount
                = count("SELECT COUNT(*) FROM \"Tasks\" WHERE \"TaskStatus\" <> ?", int(TaskStatus::Complete));
            list.append(std::move(summary));
        }
        return list;
    });
}

Async<> LocalService::AddToList(int projectId, QString text, bool categories)
{
    // Runs without Commit, so a new entry is neither recounted nor announced. A failure is logged
    // and goes no further: the caller is not told.
    try {
        co_await _database.Run([projectId, text, categories](Connection& connection) {
            auto project = SelectFirst<Models::Project>(connection, "WHERE \"Id\" = ? ORDER BY \"LocalId\"", projectId);
            // A project that is not stored is passed over silently.
            if (!project)
                return;
            QString& list = categories ? project->Extra.IssueCategoriesString : project->Extra.IssuePrioritiesString;
            // "Low" and a new "High" become "Low,High"; a blank list becomes the text alone, with
            // no comma in front. The text is added as given, even when the list has it already.
            list = IsBlank(list) ? text : list + "," + text;
            // Only the one column, so that a count written meanwhile is not put back.
            const std::string sql = std::string("UPDATE \"Projects\" SET \"")
                                    + (categories ? "IssueCategoriesString" : "IssuePrioritiesString")
                                    + "\" = ? WHERE \"LocalId\" = ?";
            // The text and the row id are bound as values. A column name cannot be bound in
            // SQLite, so it is put into the statement, chosen from two literals.
            connection.Prepare(sql).With(list, project->LocalId).Run();
        });
    } catch (const std::exception& error) {
        Logger::Error(error,
                      categories ? "Error adding new category {0} to project {1}."
                                 : "Error adding new priority {0} to project {1}.",
                      text, projectId);
    }
}

Async<> LocalService::AddNewIssuePriorityAsync(int projectId, QString newPrioirty)
{
    return AddToList(projectId, std::move(newPrioirty), false);
}

Async<> LocalService::AddNewIssueCategoryAsync(int projectId, QString newCategory)
{
    return AddToList(projectId, std::move(newCategory), true);
}

} // namespace Vontarel::Store
