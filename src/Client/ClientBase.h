#pragma once

#include "Client/ApiNotAuthorizedException.h"
#include "Client/ClientConfiguration.h"
#include "Client/ConnectionStatus.h"
#include "Client/HttpClient.h"
#include "Client/ILocalService.h"
#include "Client/ITokenProvider.h"
#include "Client/Stamper.h"
#include "Client/TemporaryIds.h"
#include "Client/WriteOrder.h"
#include "Logging/Logger.h"
#include "Models/Json.h"
#include "Models/OwnValues.h"

#include <QScopeGuard>

#include <functional>

/// What every typed client shares: how a request is addressed and authorised, the connection check, the two
/// activity stamps, and the write sequence that every update and create of a screen or of the synchronisation
/// pass runs.
namespace Vontarel::Client {

/// How long the connection check and each activity stamp may take.
constexpr std::chrono::seconds CheckTimeout = 5s;
constexpr std::chrono::seconds StampTimeout = 10s;
/// The longest one write stays on the wire: the check, the user's stamp, the request and the project's stamp. The
/// end of a session waits no longer for the writes in flight.
constexpr std::chrono::seconds LongestWrite = CheckTimeout + StampTimeout + HttpRequest::DefaultTimeout + StampTimeout;

/// A field of a record that holds the id of a record the store may keep under a temporary id.
template <typename Record>
struct IdLink
{
    RecordKind Kind;
    int Record::* Member;
};

/// Where a new record goes: the parent field it takes, the API route's action, and how a bad id is reported.
template <typename Record>
struct ParentRoute
{
    int Record::* Member;
    const char* Action;
    const char* Parameter;
    const char* Message;
    const char* Folder = nullptr; ///< of a file's blob, before the parent's id
};

/// Refuses a null record or a parent id below 1, and writes the parent id into the record.
template <typename Record>
void PlaceUnder(Record* record, const char* recordParameter, const char* nullMessage, int parentId,
                const ParentRoute<Record>& route)
{
    if (!record)
        throw ArgumentError(recordParameter, nullMessage);
    if (parentId < 1)
        throw ArgumentError(route.Parameter, route.Message);
    (*record).*route.Member = parentId;
}

/// What the store is handed a screen's write as: an edit on its way to the server, what the server took, or a
/// change queued for the synchronisation pass.
enum class StoreAs { Sending, Taken, Queued };

/// One write: what the operation states, the sequence does the rest.
template <typename Record, typename Outcome>
struct WriteSteps
{
    /// The record, or the cells of one table edit: their ids are translated and they are stamped.
    QList<std::shared_ptr<Record>> Items;
    /// True when the synchronisation pass sends: it holds the record's turn itself, around its reading and
    /// writing back of the row.
    bool Syncing = false;
    /// For an update, the record's own id: looked up for its stored status as well, and the line it waits in.
    std::optional<IdLink<Record>> Own;
    /// Parent and copy ids.
    QList<IdLink<Record>> Links;
    /// Writes the stamps; `stored` is what the store knows of the record itself.
    void (*Stamp)(Record& record, Stamper& stamper, const StoredRecord& stored) = nullptr;
    /// The pass sends records that were stamped when they were made; these are filled only where empty.
    bool StampWhenSyncing = false;
    /// Sends the records and gives what the server took: true, or its copy of a new record. Throws on failure.
    std::function<Async<Outcome>(QList<std::shared_ptr<Record>> sent)> Send;
    /// Hands the records that are sent to the store: an update's as they leave, then every write's as they ended.
    std::function<Async<Outcome>(QList<std::shared_ptr<Record>> sent, StoreAs as)> Store;
    QString FailureText;
};

class IVontarelClient;

/// The part of every typed client that does not depend on its record type.
class ClientCore
{
public:
    ClientCore(const ClientCore&) = delete;
    ClientCore& operator=(const ClientCore&) = delete;
    virtual ~ClientCore();

    /// Ok, Down or NotAauthorized, asked of the projects route whatever the client's own. Never throws.
    Async<ConnectionStatus> CheckConnectionAsync();
    /// Never throws; a failure is logged.
    Async<> UpdateUserLastActivityAsync();
    /// Never throws; a failure is logged.
    Async<> UpdateProjectLastActivityAsync();

protected:
    ClientCore(ITokenProvider& tokenProvider, const IClientConfiguration& config, QString api,
               ILocalService& localService, HttpClient& http);

    ILocalService& LocalService() const { return _localService; }
    HttpClient& Http() const { return _http; }
    /// The signed-in user, read from the facade at every use; none before sign-in.
    std::shared_ptr<Models::ApplicationUser> CurrentUser() const;
    /// The order of the facade's writes; a typed client made on its own keeps its own.
    WriteOrder& Writes();

    /// A request to the API endpoint followed by `path`, with the bearer token. Throws when no token is held.
    HttpRequest ApiRequest(QByteArray method, const QString& path,
                           std::chrono::seconds timeout = HttpRequest::DefaultTimeout) const;
    /// The body of a successful answer to a GET; any other answer throws.
    Async<QByteArray> GetAsync(QString path, std::chrono::seconds timeout = HttpRequest::DefaultTimeout);
    /// Whether the server took the JSON; a status of 400 and up, or no answer, throws.
    Async<bool> PutAsync(QString path, QByteArray json);
    /// The answer to a POST of the JSON; a status of 400 and up, or no answer, throws.
    Async<HttpResponse> PostAsync(QString path, QByteArray json);

    /// What a create does with the server's copy: it takes the sent parent ids, the sent record takes its id.
    template <typename Record>
    using AdoptFunction = void (*)(Record& sent, Record& created);
    enum class EmptyAnswer { Queue, Fail };

    /// POSTs the record and reads the server's copy of it; none when the server did not take it.
    template <Models::IsRecord Record>
    Async<std::shared_ptr<Record>> PostCreatedAsync(QString path, std::shared_ptr<Record> sent,
                                                    AdoptFunction<Record> adopt, EmptyAnswer empty = EmptyAnswer::Queue)
    {
        // A create names no id of its own: what the caller holds is at most a temporary one.
        Record body = *sent;
        body.Id = 0;
        const HttpResponse answer = co_await PostAsync(std::move(path), Json::Write(body));
        if (!answer.IsSuccess())
            co_return std::shared_ptr<Record>();
        std::shared_ptr<Record> created;
        if (!answer.Body.trimmed().isEmpty())
            created = Json::Read<Record>(answer.Body);
        if (!created) {
            if (empty == EmptyAnswer::Fail)
                throw Error("The server took the record but answered without it.");
            co_return std::shared_ptr<Record>();
        }
        adopt(*sent, *created);
        co_return created;
    }

    /// Sends the record with a PUT to `pattern`, with {0} the route and {1} the record's id as it is by then.
    template <Models::IsRecord Record>
    std::function<Async<bool>(QList<std::shared_ptr<Record>>)> PutRecord(QString pattern)
    {
        return [this, pattern](QList<std::shared_ptr<Record>> sent) {
            const Record& record = *sent.front();
            return PutAsync(Format(pattern, api, record.Id), Json::Write(WithoutQueued(record)));
        };
    }

    /// Creates the record with a POST to "{route}/{action}/{parent id}", the parent id as it is by then.
    template <Models::IsRecord Record>
    std::function<Async<std::shared_ptr<Record>>(QList<std::shared_ptr<Record>>)>
    PostRecord(QString action, int Record::* parent, AdoptFunction<Record> adopt)
    {
        return [this, action, parent, adopt](QList<std::shared_ptr<Record>> sent) {
            std::shared_ptr<Record> record = sent.front();
            return PostCreatedAsync(Format("{0}/{1}/{2}", api, action, (*record).*parent), record, adopt);
        };
    }

    /// Hands the record to the store operation that keeps it; an update's as it leaves, to the store's keeping of
    /// an edit on the wire.
    template <typename Record, typename Outcome>
    std::function<Async<Outcome>(QList<std::shared_ptr<Record>>, StoreAs)>
    StoreWith(Async<Outcome> (ILocalService::*operation)(std::shared_ptr<Record>, bool))
    {
        return [&store = _localService, operation](QList<std::shared_ptr<Record>> sent, StoreAs as) {
            if constexpr (std::is_same_v<Outcome, bool>) {
                if (as == StoreAs::Sending)
                    return store.StoreSendingAsync(sent.front());
            }
            return (store.*operation)(sent.front(), as == StoreAs::Queued);
        };
    }

    /// The write sequence: translate the ids, stamp, hand an edit to the store as it leaves, check, record the
    /// user's activity, send, record the project's activity, hand the record to the store, and raise the
    /// not-authorised error last.
    template <typename Record, typename Outcome>
    Async<Outcome> WriteAsync(WriteSteps<Record, Outcome> steps);

    const QString api;

private:
    /// Replaces the id by the one the record has now; true when that record still waits to be created.
    template <typename Record>
    Async<StoredRecord> TranslateAsync(std::shared_ptr<Record> record, IdLink<Record> link);

    ITokenProvider& _tokenProvider;
    const IClientConfiguration& _config;
    ILocalService& _localService;
    HttpClient& _http;
    WriteOrder _ownWrites;
};

template <typename Record>
Async<StoredRecord> ClientCore::TranslateAsync(std::shared_ptr<Record> record, IdLink<Record> link)
{
    int& id = (*record).*link.Member;
    if (id == 0)
        co_return StoredRecord{};
    const StoredRecord stored = co_await _localService.LookUpAsync(link.Kind, id);
    if (stored.IsStored)
        id = stored.Id;
    co_return stored;
}

template <typename Record, typename Outcome>
Async<Outcome> ClientCore::WriteAsync(WriteSteps<Record, Outcome> steps)
{
    // Counted from here until it ends, so that the end of a session waits for it.
    WriteOrder::Running running;
    if (!steps.Syncing)
        running = Writes().Begin();
    // The place in the record's line is taken here, before the first wait, so the order is the order of the calls.
    WriteOrder::Place place;
    if (steps.Own && !steps.Syncing) {
        QList<WriteOrder::Key> records;
        for (const std::shared_ptr<Record>& item : steps.Items)
            records.append({steps.Own->Kind, (*item).*steps.Own->Member});
        place = Writes().Join(records);
    }
    co_await place.Turn();

    // A temporary id must never reach the wire, where it may be a stranger's record: such a write waits for the
    // synchronisation pass, which sends it once the record it names has a server id.
    bool waits = false;
    QList<StoredRecord> own;
    for (const std::shared_ptr<Record>& item : steps.Items) {
        own.append(steps.Own ? co_await TranslateAsync(item, *steps.Own) : StoredRecord{});
        waits = waits || own.back().IsNew;
        for (const IdLink<Record>& link : steps.Links)
            waits = (co_await TranslateAsync(item, link)).IsNew || waits;
    }

    // The stamps go on the records the screens show. Were the write kept nowhere, they come off again, and only
    // they: another write may have changed the record since.
    QList<Record> unstamped, stamped;
    if (steps.Stamp && (!steps.Syncing || steps.StampWhenSyncing)) {
        Stamper stamper([this] { return CurrentUser(); }, steps.Syncing);
        for (qsizetype i = 0; i < steps.Items.size(); ++i) {
            unstamped.append(*steps.Items[i]);
            steps.Stamp(*steps.Items[i], stamper, own[i]);
            stamped.append(*steps.Items[i]);
        }
    }
    const auto unstamp = [&] {
        for (qsizetype i = 0; i < stamped.size(); ++i)
            PutBack(*steps.Items[i], stamped[i], unstamped[i]);
    };

    // An edit sends and stores one copy, taken now: the screen may change the record again while this write is on
    // the wire, and the store must record what the server took, not what came after it. A create sends the
    // record itself, which takes the server's id.
    QList<std::shared_ptr<Record>> sent = steps.Items;
    if (steps.Own)
        for (std::shared_ptr<Record>& item : sent)
            item = std::make_shared<Record>(*item);

    Outcome outcome{};
    bool syncRequired = true;
    ConnectionStatus status = ConnectionStatus::Down;
    if (!waits) {
        status = co_await CheckConnectionAsync();
        // A screen's edit is in the store before it leaves: should the program end while it is on the wire, the
        // next start queues these values, and an older queued copy of the record cannot win over them. When the
        // store fails to keep it, it is not sent.
        if (status == ConnectionStatus::Ok && steps.Own && !steps.Syncing) {
            Outcome kept{};
            try {
                kept = co_await steps.Store(sent, StoreAs::Sending);
            } catch (...) {
                unstamp();
                throw;
            }
            if (!kept) {
                unstamp();
                co_return kept;
            }
        }
        if (status == ConnectionStatus::Ok) {
            co_await UpdateUserLastActivityAsync();
            try {
                outcome = co_await steps.Send(sent);
                if (outcome) {
                    syncRequired = false;
                    co_await UpdateProjectLastActivityAsync();
                }
            } catch (const std::exception& failure) {
                Logger::Error(failure, steps.FailureText);
            }
        }
    }
    if (steps.Syncing)
        co_return outcome;

    // A refused sign-in is told once, with the login page: the change is queued without the offline prompt.
    const bool refused = status == ConnectionStatus::NotAauthorized;
    Outcome stored{};
    try {
        if (refused)
            _localService.HoldOfflinePrompt(true);
        const auto release = qScopeGuard([&] {
            if (refused)
                _localService.HoldOfflinePrompt(false);
        });
        stored = co_await steps.Store(sent, syncRequired ? StoreAs::Queued : StoreAs::Taken);
    } catch (...) {
        if (!outcome)
            unstamp();
        throw;
    }
    if (!stored && !outcome)
        unstamp();
    if (refused) {
        // Only what the store kept is queued: a refusal that met a store that kept nothing stored nothing.
        if (!stored)
            throw ApiNotAuthorizedException();
        if constexpr (std::is_same_v<Outcome, bool>)
            throw ApiNotAuthorizedException::AfterStoring({});
        else
            throw ApiNotAuthorizedException::AfterStoring(stored);
    }
    co_return stored;
}

/// The base of the typed client of records of type T.
template <typename T>
class ClientBase : public ClientCore
{
public:
    /// Every record of the route; failures reach the caller.
    Async<QList<std::shared_ptr<T>>> GetAll()
    {
        const QByteArray json = co_await GetAsync(api);
        co_return Json::ReadList<T>(json).value_or(QList<std::shared_ptr<T>>());
    }

protected:
    using ClientCore::ClientCore;
};

} // namespace Vontarel::Client
