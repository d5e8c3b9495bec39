#include "Store/SyncPass.h"

#include "Client/VontarelClient.h"
#include "Logging/Logger.h"
#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"
#include "Models/OwnValues.h"
#include "Store/LocalService.h"
#include "Store/Recorder.h"

#include <QFile>
#include <QFileInfo>

namespace Vontarel::Store {
namespace {

using namespace Messaging;
using Client::ConnectionStatus;
using Client::IVontarelClient;
using Client::WriteOrder;

/// Whether two rows' stored fields are the same, absent texts told from empty ones.
template <typename Record>
bool SameColumns(const Record& a, const Record& b)
{
    bool same = true;
    Models::ForEachField<Record>([&](const auto& field) {
        using Member = typename std::remove_cvref_t<decltype(field)>::MemberType;
        if constexpr (std::is_same_v<Member, QString>)
            same = same && IsSameText(a.*field.Pointer, b.*field.Pointer);
        else if constexpr (IsColumn<Member>)
            same = same && a.*field.Pointer == b.*field.Pointer;
    });
    return same;
}

std::optional<int> Given(int id)
{
    return id == 0 ? std::nullopt : std::optional<int>(id);
}

// Each new record goes to its most specific parent, once: posting it under each of its parents would create it
// once for each.
Async<std::shared_ptr<Models::Task>> Post(IVontarelClient& client, std::shared_ptr<Models::Task> task, int)
{
    if (task->SubSystemId != 0)
        return client.Tasks().AddToSubSystemAsync(task, task->SubSystemId, true);
    if (task->SystemId != 0)
        return client.Tasks().AddToSystemAsync(task, task->SystemId, true);
    return client.Tasks().AddToProjectAsync(task, task->ProjectId, true);
}

Async<std::shared_ptr<Models::Issue>> Post(IVontarelClient& client, std::shared_ptr<Models::Issue> issue, int)
{
    if (issue->TaskId != 0)
        return client.Issues().AddToTaskAsync(issue, issue->TaskId, true, Given(issue->SubSystemId),
                                              Given(issue->ProjectId), Given(issue->SystemId));
    if (issue->SubSystemId != 0)
        return client.Issues().AddToSubSystemAsync(issue, issue->SubSystemId, true);
    if (issue->SystemId != 0)
        return client.Issues().AddToSystemAsync(issue, issue->SystemId, true);
    return client.Issues().AddToProjectAsync(issue, issue->ProjectId, true);
}

Async<std::shared_ptr<Models::Note>> Post(IVontarelClient& client, std::shared_ptr<Models::Note> note, int)
{
    if (note->IssueId != 0)
        return client.Notes().AddToIssueAsync(note, true);
    if (note->TaskId != 0)
        return client.Notes().AddToTaskAsync(note, true);
    return client.Notes().AddToProjectAsync(note, true);
}

Async<std::shared_ptr<Models::File>> Post(IVontarelClient& client, std::shared_ptr<Models::File> file, int companyId)
{
    if (file->NoteId != 0)
        return client.Files().AddToNoteAsync(file, file->NoteId, true, companyId);
    if (file->IssueId != 0)
        return client.Files().AddToIssueAsync(file, file->IssueId, true, companyId);
    if (file->TaskId != 0)
        return client.Files().AddToTaskAsync(file, file->TaskId, true, companyId);
    return client.Files().AddToProjectAsync(file, file->ProjectId, true, companyId);
}

bool HasParent(const Models::Task& task)
{
    return task.SubSystemId != 0 || task.SystemId != 0 || task.ProjectId != 0;
}
bool HasParent(const Models::Issue& issue)
{
    return issue.TaskId != 0 || issue.SubSystemId != 0 || issue.SystemId != 0 || issue.ProjectId != 0;
}
bool HasParent(const Models::Note& note)
{
    return note.IssueId != 0 || note.TaskId != 0 || note.ProjectId != 0;
}
bool HasParent(const Models::File& file)
{
    return file.NoteId != 0 || file.IssueId != 0 || file.TaskId != 0 || file.ProjectId != 0;
}

Async<bool> Send(IVontarelClient& client, std::shared_ptr<Models::Issue> issue)
{
    return client.Issues().UpdateAsync(issue, true);
}
Async<bool> Send(IVontarelClient& client, std::shared_ptr<Models::Note> note)
{
    return client.Notes().UpdateAsync(note, true);
}
Async<bool> Send(IVontarelClient& client, std::shared_ptr<Models::System> system)
{
    return client.Systems().UpdateAsync(system, true);
}
Async<bool> Send(IVontarelClient& client, std::shared_ptr<Models::SubSystem> subSystem)
{
    return client.SubSystems().UpdateAsync(subSystem, true);
}
Async<bool> Send(IVontarelClient& client, std::shared_ptr<Models::Task> task)
{
    return client.Tasks().UpdateAsync(task, true);
}
Async<bool> Send(IVontarelClient& client, std::shared_ptr<Models::Table> table)
{
    return client.Tables().UpdateTableAsync(table, true);
}
Async<bool> Send(IVontarelClient& client, std::shared_ptr<Models::TableCell> cell)
{
    return client.Tables().UpdateCellsAsync({cell}, true);
}
Async<bool> Send(IVontarelClient& client, std::shared_ptr<Models::SystemProperty> property)
{
    return client.Systems().UpdatePropertyAsync(property, true);
}

/// The texts and messages of one kind of new row.
struct NewStep
{
    const char* CountLog;
    const char* PostingError;
    const QString* Deleted;
    const QString* Added;
    const char* UiError;
};

/// The texts and message of one kind of changed row; no message for tables, cells and properties.
struct ChangedStep
{
    const char* CountLog;
    const QString* Updated;
    const char* UiError;
};

/// What one pass knows as it goes.
class PassState
{
public:
    /// The answers to creates that the device could not record, by kind and LocalId (LocalService).
    using Unrecordeds = std::map<std::pair<RecordKind, int>, std::any>;

    PassState(LocalService& store, Database& database, MessageHub& hub, IVontarelClient& client,
              Unrecordeds& unrecorded)
        : _store(store)
        , _database(database)
        , _hub(hub)
        , _client(client)
        , _unrecorded(unrecorded)
    {
    }

    QString ProjectName;
    int CompanyId = 0;
    bool Success = true;
    bool Stopped = false;

    template <IsStored Record>
    Async<> SendNew(NewStep step)
    {
        const auto rows = co_await Waiting<Record>("\"IsNew\" = 1", step.CountLog);
        for (auto row = rows.begin(); row != rows.end() && !Stopped; ++row) {
            WriteOrder::Place place = _client.Writes().Join({{KindOf<Record>::Kind, row->Id}});
            co_await place.Turn();
            co_await SendNewRow<Record>(row->LocalId, step);
        }
    }

    template <IsStored Record>
    Async<> SendChanged(ChangedStep step)
    {
        // A row still new goes as a create; sending it as an edit would name its temporary id.
        const auto rows = co_await Waiting<Record>("\"IsChanged\" = 1 AND \"IsNew\" = 0", step.CountLog);
        for (auto row = rows.begin(); row != rows.end() && !Stopped; ++row) {
            WriteOrder::Place place = _client.Writes().Join({{KindOf<Record>::Kind, row->Id}});
            co_await place.Turn();
            co_await SendChangedRow<Record>(row->LocalId, step);
        }
    }

private:
    struct Waits
    {
        int LocalId;
        int Id;
    };

    /// The rows of a kind that `condition` selects, counted in the log; none once the pass has stopped.
    ///
    /// Each row is read only once the pass has its turn among the writes of the record: a screen's write of it
    /// that is on the wire ends first, and one made while the pass sends it goes after the pass has written back.
    template <IsStored Record>
    Async<std::vector<Waits>> Waiting(std::string condition, const char* countLog)
    {
        if (Stopped)
            co_return std::vector<Waits>();
        const auto rows = co_await _database.Run([condition](Connection& connection) {
            std::vector<Waits> found;
            auto& statement
                = connection.Prepare(std::string("SELECT \"LocalId\", \"Id\" FROM \"") + TableOf<Record>::Name
                                     + "\" WHERE " + condition + " ORDER BY \"LocalId\"");
            while (statement.Step())
                found.push_back({statement.Int(0), statement.Int(1)});
            statement.Reset();
            return found;
        });
        Logger::Info(QString::fromUtf8(countLog), ProjectName, int(rows.size()));
        co_return rows;
    }

    template <IsStored Record>
    Async<std::optional<Row<Record>>> ReadRow(int localId)
    {
        return _database.Run([localId](Connection& connection) {
            auto row = SelectFirst<Record>(connection, "WHERE \"LocalId\" = ?", localId);
            if (row)
                ResolveReferences(connection, row->Model);
            return row;
        });
    }

    /// After a write the server did not take: the pass goes on while the server is there, and stops when not.
    Async<> Refused()
    {
        Success = false;
        const ConnectionStatus status = co_await _client.Projects().CheckConnectionAsync();
        if (status == ConnectionStatus::NotAauthorized)
            throw Client::ApiNotAuthorizedException();
        if (status != ConnectionStatus::Ok)
            Stopped = true;
    }

    template <typename Argument>
    void Tell(const QString& message, Argument argument, const char* uiError)
    {
        try {
            if constexpr (std::is_same_v<Argument, int>)
                _hub.Send<EntityDeletedMessage, int>(message, argument);
            else if (message.endsWith(QLatin1String("Added")))
                _hub.Send<EntityAddedMessage, Argument>(message, std::move(argument));
            else
                _hub.Send<EntityUpdatedMessage, Argument>(message, std::move(argument));
        } catch (const std::exception& error) {
            Logger::Error(error, QString::fromUtf8(uiError));
        }
    }

    /// What the server answered to a create that the device could not record: the temporary id and the record it
    /// was sent as, and the server's copy.
    template <IsStored Record>
    struct Unrecorded
    {
        int TemporaryId = 0;
        Record Sent;
        std::shared_ptr<Record> Created;
    };

    /// The answer kept for the row, when it was sent under this temporary id, and the record it was sent as.
    template <IsStored Record>
    std::pair<std::shared_ptr<Record>, Record> TakeUnrecorded(int localId, int temporaryId)
    {
        const auto found = _unrecorded.find({KindOf<Record>::Kind, localId});
        if (found == _unrecorded.end())
            return {};
        const auto answer = std::any_cast<Unrecorded<Record>>(found->second);
        _unrecorded.erase(found);
        if (answer.TemporaryId != temporaryId)
            return {};
        Logger::Info("The server's id {0} of new record {1}, which the device could not keep before, is kept now.",
                     answer.Created->Id, temporaryId);
        return {answer.Created, answer.Sent};
    }

    template <IsStored Record>
    Async<> SendNewRow(int localId, NewStep step)
    {
        constexpr RecordKind kind = KindOf<Record>::Kind;
        const auto row = co_await ReadRow<Record>(localId);
        if (!row || !row->IsNew) {
            _unrecorded.erase({kind, localId});
            co_return;
        }
        const Record local = row->Model;
        const int temporaryId = local.Id;
        bool waits = !HasParent(local);
        if constexpr (!std::is_same_v<Record, Models::Task>)
            waits = waits || WaitsForParent(local);
        if (waits) {
            // Its parent was not taken, or it has none to go under: it waits, and what hangs under it too.
            Success = false;
            co_return;
        }
        if constexpr (std::is_same_v<Record, Models::File>) {
            if (!_unrecorded.contains({kind, localId}) && !QFileInfo(local.FilePath).isFile()) {
                co_await DropLostFile(*row);
                co_return;
            }
        }

        // A create whose answer this run could not record stands on the server already: it is recorded, not sent.
        auto unrecorded = TakeUnrecorded<Record>(localId, temporaryId);
        std::shared_ptr<Record> created = unrecorded.first;
        const Record sent = created ? unrecorded.second : local;
        if (!created) {
            // The create leaves only once the device has recorded that it is on its way: a device that cannot
            // write sends none, and the pass ends here with the storage's error.
            co_await _database.Run(
                [localId](Connection& connection) { BeginCreate(connection, TableOf<Record>::Name, localId); });
            try {
                created = co_await Post(_client, std::make_shared<Record>(sent), CompanyId);
            } catch (const Client::ApiNotAuthorizedException&) {
                throw;
            } catch (const std::exception& error) {
                Logger::Error(error, QString::fromUtf8(step.PostingError));
            }
            if (!created) {
                co_await _database.Run(
                    [localId](Connection& connection) { EndCreate(connection, TableOf<Record>::Name, localId); });
                co_await Refused();
                co_return;
            }
        }

        std::pair<Record, std::optional<LocalService::Tally>> recorded;
        try {
            recorded = co_await _store.Commit([localId, sent, copy = RowOf(*created).Model](Connection& connection) {
                auto current = SelectFirst<Record>(connection, "WHERE \"LocalId\" = ?", localId);
                Row<Record> replacement;
                replacement.Model = copy;
                if (current) {
                    replacement.LocalId = current->LocalId;
                    ResolveReferences(connection, current->Model);
                    // The server's copy wins but for what changed here after the create left: that is newer,
                    // and goes out as an edit next time. Its own fields, such as an issue's identifier, stay.
                    replacement.Model = current->Model;
                    Models::MergeOwnValues(replacement.Model, sent, copy);
                    replacement.IsChanged = !SameColumns(replacement.Model, copy);
                    Update(connection, replacement);
                } else {
                    Insert(connection, replacement);
                }
                Repoint(connection, kind, sent.Id, copy.Id);
                connection.Remember(static_cast<int>(kind), sent.Id, copy.Id);
                EndCreate(connection, TableOf<Record>::Name, localId);
                return replacement.Model;
            });
        } catch (...) {
            // The server holds the record: the next pass records it, and sends no second create.
            _unrecorded[{kind, localId}] = Unrecorded<Record>{temporaryId, sent, created};
            throw;
        }
        const auto& [now, tally] = recorded;
        _client.Writes().Renamed(kind, temporaryId, created->Id);
        _store.Announce(tally);

        bool shown = true;
        if constexpr (std::is_same_v<Record, Models::File>) {
            if (QFile::exists(sent.FilePath) && !QFile::remove(sent.FilePath))
                Logger::Error(Error(Format("{0} cannot be removed.", sent.FilePath)),
                              "Error deleting local physical file after upload.");
            shown = !sent.IsLowResVersion;
        }
        if (shown) {
            Tell(*step.Deleted, temporaryId, step.UiError);
            Tell(*step.Added, Messaging::Synced<Record>{std::make_shared<Record>(sent), std::make_shared<Record>(now)},
                 step.UiError);
        }
    }

    Async<> DropLostFile(LocalFile row)
    {
        Logger::Error("The local file {0} of new file {1} is gone; the file cannot be sent and is dropped.",
                      row.Model.FilePath, row.Model.Id);
        Success = false;
        const auto dropped = co_await _store.Commit([row](Connection& connection) {
            Delete(connection, row);
            // A photo whose low-resolution copy is gone goes without one.
            connection
                .Prepare("UPDATE \"Files\" SET \"LowResVersionId\" = 0, \"HasLowResVersion\" = 0 WHERE "
                         "\"LowResVersionId\" = ?")
                .With(row.Model.Id)
                .Run();
            return true;
        });
        _store.Announce(dropped.second);
    }

    template <IsStored Record>
    Async<> SendChangedRow(int localId, ChangedStep step)
    {
        const auto row = co_await ReadRow<Record>(localId);
        if (!row || !row->IsChanged || row->IsNew)
            co_return;
        const Record sent = row->Model;
        const auto record = std::make_shared<Record>(sent);
        bool taken = false;
        try {
            taken = co_await Send(_client, record);
        } catch (const Client::ApiNotAuthorizedException&) {
            throw;
        } catch (const std::exception& error) {
            Logger::Error(error, "Error syncing a changed record.");
        }
        if (!taken) {
            co_await Refused();
            co_return;
        }
        const auto unmarked = co_await _store.Commit([localId, sent](Connection& connection) {
            auto current = SelectFirst<Record>(connection, "WHERE \"LocalId\" = ?", localId);
            // Unmarked only when nothing changed since it was read: else the newer values go out next time.
            const bool same = current && SameColumns(current->Model, sent);
            if (same) {
                current->IsChanged = false;
                Update(connection, *current);
            }
            return same;
        });
        _store.Announce(unmarked.second);
        if (step.Updated) {
            const auto taken = std::make_shared<Record>(sent);
            Tell(*step.Updated, Messaging::Synced<Record>{taken, taken}, step.UiError);
        }
    }

    LocalService& _store;
    Database& _database;
    MessageHub& _hub;
    IVontarelClient& _client;
    Unrecordeds& _unrecorded;
};

} // namespace

SyncPass::SyncPass(LocalService& store)
    : _store(store)
{
}

Async<> SyncPass::RunFromTick()
{
    try {
        co_await Run();
    } catch (const std::exception& error) {
        Logger::Error(error, "Error syncing changes.");
    }
}

Async<bool> SyncPass::Run()
{
    try {
        co_return co_await RunPass();
    } catch (const StorageError& error) {
        const char* how = error.Fault() == StorageFault::Full       ? "is full"
                          : error.Fault() == StorageFault::ReadOnly ? "cannot be written"
                                                                    : "failed";
        Logger::Error(error, "The device's storage {0}, so syncing stops before its next request.", QString(how));
        throw;
    }
}

Async<bool> SyncPass::RunPass()
{
    if (_store._syncing) {
        Logger::Info("SyncChangesWithServerAsync called but _syncing is true.");
        co_return false;
    }
    _store._syncing = true;
    const auto lower = qScopeGuard([this] { _store._syncing = false; });
    // A write whose end could not be stored left its row holding the edit: it waits like any other change.
    co_await _store.QueueWritesLeftAsync();

    struct Waiting
    {
        int ProjectId = 0;
        QString ProjectName;
        int Count = 0;
        int CompanyId = 0;
        bool Any = false;
    };
    const Waiting waiting = co_await _store._database.Run([](Connection& connection) {
        Waiting result;
        result.Any = AnyMarked(connection);
        if (const auto project = SelectFirst<Models::Project>(connection, "ORDER BY \"LocalId\"")) {
            result.ProjectId = project->Model.Id;
            result.ProjectName = project->Model.ProjectName;
            result.Count = project->Extra.UnsyncedChanges;
            result.CompanyId = project->Model.CompanyModelId;
        }
        return result;
    });
    const bool any = waiting.Any || _store.OutlivedCount() > 0;

    if (_store._host.GetAuthToken().isEmpty()) {
        // Work that waits is not silently held back: the user must sign in for it to go.
        if (any)
            throw Client::ApiNotAuthorizedException();
        co_return false;
    }
    IVontarelClient& client = _store._host.GetClient();
    const ConnectionStatus status = co_await client.Projects().CheckConnectionAsync();
    if (status == ConnectionStatus::NotAauthorized)
        throw Client::ApiNotAuthorizedException();
    if (status != ConnectionStatus::Ok) {
        Logger::Error("SyncChangesWithServerAsync called but CheckConnectionAsync returned a status of Down");
        co_return false;
    }
    if (!any)
        co_return true;

    // The project list's row of the project follows the counts that the pass announces, and the pass's writes
    // record that project's activity, whichever project is open.
    _store._host.SetSyncedProjectId(waiting.ProjectId);
    const auto synced = qScopeGuard([this] { _store._host.SetSyncedProjectId(0); });
    Logger::Info("Project {0} has {1} to sync.", waiting.ProjectName, waiting.Count);
    // Told however the pass ends: a lost connection and a refused sign-in end it early.
    const auto summary = qScopeGuard([&waiting] {
        Logger::Info("SyncChangesWithServerAsync for project {0}. There were {1} changes synced", waiting.ProjectName,
                     waiting.Count);
    });
    PassState pass(_store, _store._database, _store._hub, client, _store._unrecorded);
    pass.ProjectName = waiting.ProjectName;
    pass.CompanyId = waiting.CompanyId;

    co_await pass.SendNew<Models::Task>({"Project {0} has {1} new tasks to sync.", "Error syncing added task.",
                                         &MessageIds::TaskDeleted, &MessageIds::TaskAdded,
                                         "A task was synced but there was an error updating the ui."});
    co_await pass.SendNew<Models::Issue>({"Project {0} has {1} new issues to sync.", "Error syncing added issue.",
                                          &MessageIds::IssueDeleted, &MessageIds::IssueAdded,
                                          "An issue was synced but there was an error updating the ui."});
    co_await pass.SendNew<Models::Note>({"Project {0} has {1} new notes to sync.", "Error syncing added note.",
                                         &MessageIds::NoteDeleted, &MessageIds::NoteAdded,
                                         "A note was synced but there was an error updating the ui."});
    co_await pass.SendNew<Models::File>({"Project {0} has {1} new files to sync.", "Error syncing added file.",
                                         &MessageIds::FileDeleted, &MessageIds::FileAdded,
                                         "A file was synced but there was an error updating the ui."});

    co_await pass.SendChanged<Models::Issue>({"Project {0} has {1} updated issues to sync.", &MessageIds::IssueUpdated,
                                              "An issue update was synced but there was an error updating the ui."});
    co_await pass.SendChanged<Models::Note>({"Project {0} has {1} updated notes to sync.", &MessageIds::NoteUpdated,
                                             "A note update was synced but there was an error updating the ui."});
    co_await pass.SendChanged<Models::System>({"Project {0} has {1} updated systems to sync.",
                                               &MessageIds::SystemUpdated,
                                               "A system update was synced but there was an error updating the ui."});
    co_await pass.SendChanged<Models::SubSystem>(
        {"Project {0} has {1} updated sub systems to sync.", &MessageIds::SubSystemUpdated,
         "A subsystem update was synced but there was an error updating the ui."});
    co_await pass.SendChanged<Models::Task>({"Project {0} has {1} updated tasks to sync.", &MessageIds::TaskUpdated,
                                             "A task update was synced but there was an error updating the ui."});
    co_await pass.SendChanged<Models::Table>({"Project {0} has {1} updated tables to sync.", nullptr, ""});
    co_await pass.SendChanged<Models::TableCell>({"Project {0} has {1} updated cells to sync.", nullptr, ""});
    co_await pass.SendChanged<Models::SystemProperty>(
        {"Project {0} has {1} updated system properties to sync.", nullptr, ""});

    // A change whose line could not be queued has not been sent.
    const bool sentAll = pass.Success && _store.OutlivedCount() == 0;
    co_return sentAll;
}

} // namespace Vontarel::Store
