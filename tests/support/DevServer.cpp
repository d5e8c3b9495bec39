/*
 * Runs the development server as a child process and steers it through HTTP calls under /_dev/.
 * Start hands the process a socket that this object keeps, and waits for the address line; the
 * other calls need that to have succeeded. They pass through Control, which throws on any status
 * outside 200 to 299. Settle combines the server's count of hanging requests with the client's own
 * count to tell when traffic has come to rest.
 */
#include "support/DevServer.h"

#include "Core/Errors.h"
#include "support/Await.h"
#include "support/PlainHttp.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace Vontarel::Testing {

namespace {

const char* FaultName(Fault fault)
{
    switch (fault) {
    case Fault::Status:
        return "Status";
    case Fault::Drop:
        return "Drop";
    case Fault::Hang:
        return "Hang";
    case Fault::HangThenStatus:
        return "HangThenStatus";
    case Fault::Truncate:
        return "Truncate";
    case Fault::LoseAnswer:
        return "LoseAnswer";
    }
    return "Status";
}

/// Calls `visit` with every object in `value`, however deep.
void VisitObjects(const QJsonValue& value, const std::function<void(const QJsonObject&)>& visit)
{
    if (value.isArray())
        for (const auto item : value.toArray())
            VisitObjects(item, visit);
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // Visits the parent before the objects inside it.
    visit(object);
    for (const auto item : object)
        VisitObjects(item, visit);
}

} // namespace

DevServer::DevServer(const QString& project)
    : _project(project)
    , _clientSecret(VONTAREL_DEVSERVER_CLIENT_SECRET)
    , _password(VONTAREL_DEVSERVER_PASSWORD)
{
    if (!_state.isValid())
        throw Error("Cannot make a state folder for the development server.");
    Start();
}

DevServer::~DevServer()
{
    Stop();
}

void DevServer::Start()
{
    _process.setProgram(VONTAREL_DEVSERVER_PATH);
    // The socket and the state folder belong to this object and not to the process, so a restarted
    // server has the same port and finds its earlier state.
    _process.setArguments({"--socket", QString::number(_socket.HandTo(_process)), "--state", _state.path(), "--project",
                           _project, "--password", _password, "--client-secret", _clientSecret});
    // Standard output is parsed for the address, so error text must not mix with it; it is read
    // separately for the exception.
    _process.setProcessChannelMode(QProcess::SeparateChannels);
    _process.start();
    // The first line of its output is the address it listens on; generating the large project takes a while.
    static const QRegularExpression address(R"(http://127\.0\.0\.1:(\d+)/)");
    const QDeadlineTimer deadline(Patience);
    QByteArray output;
    // Waits in slices of at most a second, so that an ended process or a passed deadline is
    // noticed. A slice without output just tries again, and partial output is collected up to the
    // first line break.
    while (!output.contains('\n')) {
        if (deadline.hasExpired() || _process.state() == QProcess::NotRunning
            || !_process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)))) {
            if (_process.state() == QProcess::NotRunning || deadline.hasExpired())
                throw Error("The development server did not start: "
                            + QString::fromLocal8Bit(_process.readAllStandardError()));
            continue;
        }
        output += _process.readAllStandardOutput();
    }
    const auto match = address.match(QString::fromUtf8(output));
    if (!match.hasMatch() || match.captured(1).toInt() != _socket.Port())
        throw Error("The development server printed another address: " + QString::fromUtf8(output));
}

void DevServer::Stop()
{
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.terminate();
    // The server gets ten seconds to end by itself before it is killed.
    if (!_process.waitForFinished(10'000)) {
        _process.kill();
        _process.waitForFinished();
    }
}

QUrl DevServer::Url() const
{
    return _socket.Url();
}

QString DevServer::ClientSecret() const
{
    return _clientSecret;
}

QString DevServer::Password() const
{
    return _password;
}

QJsonValue DevServer::Control(const QByteArray& method, const QString& route, const QJsonObject& body) const
{
    // An empty object is sent as no content at all.
    const QByteArray content = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    const PlainAnswer answer
        = SendPlain(_socket.Port(), method, "/_dev/" + route.toUtf8(), {{"Content-Type", "application/json"}}, content);
    if (answer.Status < 200 || answer.Status > 299)
        throw Error("The development server refused " + QString::fromUtf8(method) + " /_dev/" + route + ": "
                    + QString::fromUtf8(answer.Body));
    if (answer.Body.isEmpty())
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(answer.Body);
    // A body that is not JSON ends up as an empty object here, which callers read as zero or empty
    // values.
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QJsonArray DevServer::Requests() const
{
    return Control("GET", "requests").toArray();
}

void DevServer::ClearRequests()
{
    Control("DELETE", "requests");
}

QJsonObject DevServer::State() const
{
    return Control("GET", "state").toObject();
}

int DevServer::Holding(const QString& field, const QString& value) const
{
    // The state can show one record in several places, so distinct ids are counted: hits with ids
    // 7, 7 and 9 give 2. Only text fields can match.
    QSet<int> ids;
    VisitObjects(State(), [&](const QJsonObject& object) {
        if (object[field].toString() == value)
            ids.insert(object["Id"].toInt());
    });
    return int(ids.size());
}

void DevServer::VisitProjectObjects(const std::function<void(const QJsonObject&)>& visit) const
{
    VisitObjects(State()["Projects"], visit);
}

void DevServer::SetOffline(bool offline)
{
    Control("PUT", "offline", {{"Offline", offline}});
}

void DevServer::ExpireTokens()
{
    Control("POST", "expire-tokens");
}

void DevServer::AddFault(const FaultRule& rule)
{
    Control("POST", "faults",
            {{"Method", rule.Method},
             {"Path", rule.Path},
             {"Fault", FaultName(rule.Fault)},
             {"Status", rule.Status},
             {"Nth", rule.Nth},
             {"Count", rule.Count}});
}

void DevServer::ClearFaults()
{
    Control("DELETE", "faults");
}

void DevServer::Release()
{
    Control("POST", "release");
}

void DevServer::Release(int id)
{
    Control("POST", "release", {{"Id", id}});
}

int DevServer::Hanging() const
{
    return Control("GET", "hanging").toObject()["Hanging"].toInt();
}

QList<HeldRequest> DevServer::Held() const
{
    QList<HeldRequest> held;
    for (const auto value : Control("GET", "held").toArray()) {
        const QJsonObject request = value.toObject();
        held.append({request["Id"].toInt(), request["Method"].toString(), request["Path"].toString()});
    }
    return held;
}

void DevServer::SetBlobAddresses(const QUrl& write, const QUrl& read)
{
    // Fully encoded, so that the escapes in a signed query reach the server unchanged.
    Control("PUT", "blob-addresses",
            {{"Write", write.toString(QUrl::FullyEncoded)}, {"Read", read.toString(QUrl::FullyEncoded)}});
}

void DevServer::Restart(const std::function<void()>& whileDown)
{
    // Stop returns only after the process has ended, so `whileDown` never runs beside a live
    // server. If it throws, the server stays down.
    Stop();
    if (whileDown)
        whileDown();
    Start();
}

bool Settle(const DevServer& server)
{
    int last = -1;
    QElapsedTimer still;
    still.start();
    // The condition runs again on each turn of the event loop. A changed count restarts the clock,
    // and a count of 0 is settled at once.
    return WaitUntil([&] {
        const int now = Outstanding::Count();
        if (now != last) {
            last = now;
            still.restart();
            return now == 0;
        }
        // The server is asked only once the count has stood for a moment, and its answer counts only when nothing
        // began or ended meanwhile.
        if (still.elapsed() < 5)
            return false;
        // With 3 outstanding and 1 behind, 2 are moving: that is settled if the server reports 2
        // hanging, but not if it reports 1.
        const int moving = now - Outstanding::Behind();
        // Asking the server takes time, so the count is read again afterwards; if it has changed,
        // the comparison is void and the wait goes on.
        return moving <= server.Hanging() && Outstanding::Count() == now;
    });
}

} // namespace Vontarel::Testing
