/*
 * Receives HTTP requests on the server's worker threads and turns each into an answer, a dropped
 * connection or a planned failure. Handle takes a request through recording, the offline switch
 * and the fault rules before it locks the state, so a request held by a fault does not block the
 * others. Under the lock, Dispatch finds the route, checks the token where the route asks for one
 * and runs it; a changed store version then leads to a save. Send writes the finished Call once
 * the lock is released. The request log has its own mutex, because it is filled outside the state
 * lock.
 */
#include "Service.h"

#include "Connections.h"
#include "StateFile.h"
#include "WireDate.h"

#include <QJsonObject>

#include <cstdio>

namespace Vontarel::DevServer {

namespace {

// In bytes: answers below 1,048,576 are copied into the response, and larger ones are streamed
// from the shared buffer.
constexpr qsizetype LargeAnswer = 1 << 20;

// Cuts the target at the first "?"; without one, find gives npos and substr keeps the whole text.
// "/a%2Fb?x=1" gives "/a%2Fb", still encoded.
QString PathOf(const httplib::Request& request)
{
    // The target as sent: the library's own path is decoded once already, and blob names may hold "%".
    const std::string& target = request.target;
    return QString::fromStdString(target.substr(0, target.find('?')));
}

// Headers are set before the check for content, so an answer without a body still carries them.
// With truncate the status is 200 whatever the route chose, and the full length is announced
// although only half is written.
void Send(const Call& call, httplib::Response& response, bool truncate)
{
    response.status = truncate ? 200 : call.Status;
    for (const auto& [name, value] : call.Headers)
        response.set_header(name, value);
    // Truncation needs at least two bytes, so that half is neither nothing nor everything. A
    // missing or one-byte body becomes "{}", of which "{" is sent against an announced length of
    // 2.
    auto content = call.Content;
    if (truncate && (!content || content->size() < 2))
        content = std::make_shared<const QByteArray>("{}");
    if (!content)
        return;
    const std::string type = call.ContentType.toStdString();
    if (!truncate && content->size() < LargeAnswer) {
        response.set_content(content->constData(), size_t(content->size()), type.c_str());
        return;
    }
    // A large answer goes out from the shared text without a copy; a truncated one stops halfway and the
    // library then closes the connection.
    const size_t length = size_t(content->size());
    const size_t stop = truncate ? length / 2 : length;
    // The lambda holds its own shared pointer, which keeps the bytes alive after the Call is gone.
    // The library asks again with a growing offset: for a truncated body of 100,000 bytes, stop is
    // 50,000, the first call writes all of that in one chunk, and the next returns false and ends
    // the transfer.
    response.set_content_provider(length, type, [content, stop](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset >= stop)
            return false;
        const size_t chunk = std::min<size_t>(stop - offset, 1 << 16);
        sink.write(content->constData() + offset, chunk);
        return true;
    });
}

/// The library's server, which can also take a socket that listens already: one that a parent holds across this
/// process's restarts, so that the port stays the same and nothing else takes it in between.
class Server : public httplib::Server
{
public:
    /// The socket's port; -1 when it is not a TCP socket that listens on 127.0.0.1.
    int Adopt(socket_t socket)
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int listening = 0;
        socklen_t size = sizeof listening;
        // The order matters: the address fields are read only after getsockname has succeeded and
        // the family is known to be IPv4. SO_ACCEPTCONN then tells a listening socket from one
        // that is merely bound, since nothing here calls listen for it.
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET
            || ntohl(address.sin_addr.s_addr) != INADDR_LOOPBACK
            || getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, reinterpret_cast<char*>(&listening), &size) != 0
            || listening == 0)
            return -1;
        // What set_tcp_nodelay does to the sockets that the library makes; connections take it from their listener.
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&yes), sizeof yes);
        // listen_after_bind accepts on this member, so setting it takes the place of the library's
        // own bind call.
        svr_sock_ = socket;
        return ntohs(address.sin_port);
    }
};

} // namespace

// The routes are added in the body, when all members are constructed, because each Add function
// gets the whole service and may use its router, store and faults.
Service::Service(Options options, Store store)
    : _options(std::move(options))
    , _store(std::move(store))
{
    AddIdentityRoutes(*this);
    AddProjectRoutes(*this);
    AddRecordRoutes(*this);
    AddFileRoutes(*this);
    AddBlobRoutes(*this);
    AddControlRoutes(*this);
}

// Blocks while serving. Returns false without calling `listening` when no port could be had, which
// main reports as an error.
bool Service::Run(const std::function<void(const QString&)>& listening)
{
    Server server;
    server.set_tcp_nodelay(true);
    // Hanging requests hold a thread each; enough threads stay free for the control routes that release them.
    server.new_task_queue = [] { return new httplib::ThreadPool(64); };
    server.set_keep_alive_max_count(1000);
    server.set_write_timeout(60, 0);
    const auto handle
        = [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); };
    for (const auto& method :
         {&httplib::Server::Get, &httplib::Server::Post, &httplib::Server::Put, &httplib::Server::Delete})
        (server.*method)(".*", handle);
    // An inherited socket goes before the port option, and port 0 lets the system choose a free
    // one. The port stays -1 when binding fails, so one check below covers all three ways.
    int port = -1;
    if (_options.Socket >= 0)
        port = server.Adopt(_options.Socket);
    else if (_options.Port == 0)
        port = server.bind_to_any_port("127.0.0.1");
    else if (server.bind_to_port("127.0.0.1", _options.Port))
        port = _options.Port;
    if (port <= 0)
        return false;
    // Both steps come before listen_after_bind: routes can read the address without a lock because
    // it no longer changes, and the callback can read the state because no request is being
    // handled yet.
    _baseUrl = QString("http://127.0.0.1:%1").arg(port);
    listening(_baseUrl + "/");
    return server.listen_after_bind();
}

void Service::Handle(const httplib::Request& request, httplib::Response& response)
{
    const QString method = QString::fromStdString(request.method);
    const QStringList segments = Segments(PathOf(request));
    // Control requests skip the log, the offline switch and the faults, so a test can still reach
    // them to undo what it has set.
    const bool control = !segments.isEmpty() && segments.first() == "_dev";
    std::optional<FaultRule> fault;
    if (!control) {
        // Recording comes before the offline check, so requests refused while offline are logged
        // too.
        Record(request);
        if (_offline) {
            Connections::Close(request);
            return;
        }
        fault = _faults.Hit(method, segments);
    }
    const FaultKind kind = fault ? fault->Kind : FaultKind::Status;
    // Holds the request here until it is released; then the fault's status is the answer and the
    // route never runs.
    if (fault && kind == FaultKind::HangThenStatus)
        _faults.Hold(method, PathOf(request));
    if (fault && (kind == FaultKind::Status || kind == FaultKind::HangThenStatus)) {
        response.status = fault->Status;
        response.set_content(R"({"Message":"A fault set by a test."})", "application/json; charset=utf-8");
        return;
    }
    if (fault && kind == FaultKind::Drop) {
        Connections::Close(request);
        return;
    }
    // Unlike HangThenStatus, this one goes on to run the route after its release. The wait must
    // stay ahead of the state lock, or one hanging request would stop all others, including the
    // control request that releases it.
    if (fault && kind == FaultKind::Hang)
        _faults.Hold(method, PathOf(request));

    Call call(request);
    try {
        // The lock covers both the route and the save, so the store cannot change while it is
        // being written. Comparing versions spares requests that only read from writing the file.
        // The lock is released before a catch block runs.
        const std::lock_guard lock(_stateMutex);
        const quint64 before = _store.Version();
        Dispatch(call, segments);
        if (_store.Version() != before)
            Persist();
    } catch (const HttpError& error) {
        call.Json(error.Status, QJsonObject{{"Message", error.Message}});
        if (!error.Challenge.isEmpty())
            call.SetHeader("WWW-Authenticate", error.Challenge);
    } catch (const BadRecord& error) {
        call.Json(400, QJsonObject{{"Message", error.Message}});
    } catch (const std::exception& error) {
        call.Json(500, QJsonObject{{"Message", QString::fromLocal8Bit(error.what())}});
    }
    // The route has already run and its changes stay in the store; only the answer is lost. This
    // differs from Drop, which closes the connection before the route runs.
    if (fault && kind == FaultKind::LoseAnswer) {
        Connections::Close(request);
        return;
    }
    Send(call, response, fault && kind == FaultKind::Truncate);
}

// Find also fills call.Params from the path. Authentication comes before the handler and stops it
// by throwing, so a Bearer route can rely on call.User being set.
void Service::Dispatch(Call& call, const QStringList& segments)
{
    const Route& route = _router.Find(QString::fromStdString(call.Request.method), segments, call.Params);
    if (route.Access == Access::Bearer)
        Authenticate(call);
    route.Handle(call);
}

// Must run under the state lock: call.User refers to the record inside the store, not to a copy.
// Each refusal throws a 401 with its own challenge, which Handle sends as WWW-Authenticate.
void Service::Authenticate(Call& call) const
{
    const QString header = call.Header("Authorization");
    if (!header.startsWith("Bearer ", Qt::CaseInsensitive))
        throw HttpError{401, "A bearer token is required.", "Bearer"};
    // "Bearer " has seven characters, so "bearer  abc" leaves "abc" after trimming.
    const auto token = _store.Tokens().find(header.mid(7).trimmed());
    if (token == _store.Tokens().end())
        throw HttpError{401, "The token is not known.", R"(Bearer error="invalid_token")"};
    // A token is refused from its expiry second on: with Expires 1000 it works at 999 and fails at
    // 1000.
    if (token->second.Expires <= WireDate::EpochSeconds())
        throw HttpError{401, "The token has expired.",
                        R"(Bearer error="invalid_token", error_description="The token expired")"};
    call.User = _store.FindUser(token->second.UserId);
    // Looked up for every request, so a user whose status changes is refused even with an
    // unexpired token. A missing UserStatus reads as 0 and is accepted.
    if (!call.User || (*call.User)["UserStatus"].toInt() != 0)
        throw HttpError{401, "The user may no longer sign in.", R"(Bearer error="invalid_token")"};
}

void Service::Record(const httplib::Request& request)
{
    QJsonObject headers;
    // Names are lowercased so that tests find them however the client wrote them. When a header is
    // repeated, insert replaces the earlier value and the last one stays.
    for (const auto& [name, value] : request.headers)
        headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    const std::string& target = request.target;
    const size_t query = target.find('?');
    QJsonObject entry{
        {"method", QString::fromStdString(request.method)},
        {"path", PathOf(request)},
        {"query", query == std::string::npos ? QString() : QString::fromStdString(target.substr(query + 1))},
        {"headers", headers},
        {"body", QString::fromUtf8(request.body)},
    };
    // The entry is built before locking, so the mutex is held only for the append.
    const std::lock_guard lock(_requestsMutex);
    _requests.append(entry);
}

// Returns a copy, which stays unchanged while other threads go on recording.
QJsonArray Service::Requests() const
{
    const std::lock_guard lock(_requestsMutex);
    return _requests;
}

void Service::ClearRequests()
{
    const std::lock_guard lock(_requestsMutex);
    _requests = {};
}

// Called with the state lock held. Without a state folder the server lives in memory only. A
// failed save is printed and goes no further, so the client still gets the route's answer instead
// of a 500.
void Service::Persist()
{
    if (_options.StateFolder.isEmpty())
        return;
    try {
        StateFile::Save(_options.StateFolder, _store);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot save the state: %s\n", error.what());
    }
}

} // namespace Vontarel::DevServer
