// The development routes under "/_dev/", for tests and for a person with curl: what the server received and
// holds, and switches to take it offline, expire tokens, inject faults and point the signed addresses elsewhere.
// They are never recorded, faulted or cut off.

#include "ProjectTree.h"
#include "Service.h"
#include "WireDate.h"

#include <QJsonDocument>

namespace Vontarel::DevServer {

namespace {

// Sent as it stands by GET /_dev, line breaks included. Nothing ties it to the routes registered
// below, so a change to a route needs the same change here.
const char* const Help = R"(GET    /_dev/requests         every request received, oldest first
DELETE /_dev/requests         forgets them
GET    /_dev/state            users, companies, projects with every record, blobs, tokens, logs
PUT    /_dev/offline          {"Offline": true|false}: closes every other connection unanswered
POST   /_dev/expire-tokens    refuses every token issued so far
POST   /_dev/faults           {"Method", "Path" ("*" one segment, "**" the rest), "Fault" (Status, Drop, Hang,
                              HangThenStatus, Truncate, LoseAnswer), "Status", "Nth", "Count" (0: every one from Nth on)}
DELETE /_dev/faults           removes every fault
GET    /_dev/hanging          {"Hanging": how many requests hang now}
GET    /_dev/held             the hanging requests, oldest first: [{"Id", "Method", "Path"}]
POST   /_dev/release          lets the hanging requests go on; with {"Id"}, only that one
PUT    /_dev/blob-addresses   {"Write": url, "Read": url}: what GetBlobWriteSas and GetBlobReadSas answer; "" resets
)";

// Takes a QJsonValue so that arrays and objects can both be passed; any other value comes out as
// "{}".
QByteArray Compact(const QJsonValue& value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Builds the whole answer as text, joining compact JSON pieces under fixed names.
QByteArray State(const Store& store)
{
    // The projects are spliced in as their download texts; parsing them back would double a large state's cost.
    const auto all = [&store](Kind kind) {
        QJsonArray records;
        for (const auto& [id, entry] : store.Records(kind).Rows)
            records.append(entry.Value);
        return records;
    };
    QJsonArray users;
    for (const auto& [id, user] : store.Users())
        users.append(user.Value);
    QJsonArray tokens;
    // Read once, so that all tokens are judged against the same second. A token whose expiry
    // equals it already counts as expired.
    const qint64 now = WireDate::EpochSeconds();
    for (const auto& [token, grant] : store.Tokens())
        tokens.append(QJsonObject{{"AccessToken", token},
                                  {"UserId", grant.UserId},
                                  {"Expires", grant.Expires},
                                  {"Expired", grant.Expires <= now}});
    QJsonArray blobs;
    // Only the size and type of a blob are listed, not its content.
    for (const auto& [name, blob] : store.Blobs())
        blobs.append(QJsonObject{{"Name", name}, {"Size", blob.Data.size()}, {"ContentType", blob.ContentType}});

    // The text starts as "[", so a size above 1 means that a project is already in it and a comma
    // is due. Two projects A and B give "[A,B]", none gives "[]".
    QByteArray projects = "[";
    for (const auto& [id, project] : store.Records(Kind::Project).Rows) {
        if (projects.size() > 1)
            projects += ',';
        projects += *ProjectTree::Download(store, id);
    }
    projects += ']';
    return "{\"Users\":" + Compact(users) + ",\"Companies\":" + Compact(all(Kind::Company)) + ",\"CompanyAccounts\":"
           + Compact(all(Kind::CompanyAccount)) + ",\"Projects\":" + projects + ",\"Blobs\":" + Compact(blobs)
           + ",\"Tokens\":" + Compact(tokens) + ",\"Logs\":" + Compact(store.Logs()) + "}";
}

} // namespace

// Registers the routes through the local `add`, which gives each of them Access::Control. A new
// development route belongs there too, or it would be treated like an ordinary one.
void AddControlRoutes(Service& service)
{
    Router& routes = service.Routes();
    const auto add = [&routes](const char* method, const char* path, std::function<void(Call&)> handle) {
        routes.Add(method, path, Access::Control, std::move(handle));
    };

    add("GET", "_dev", [](Call& call) { call.Text(200, Help); });
    add("GET", "_dev/requests", [&service](Call& call) { call.Json(200, service.Requests()); });
    add("DELETE", "_dev/requests", [&service](Call& call) {
        service.ClearRequests();
        call.Empty(204);
    });
    add("GET", "_dev/state",
        [&service](Call& call) { call.Json(200, std::make_shared<const QByteArray>(State(service.State()))); });
    add("PUT", "_dev/offline", [&service](Call& call) {
        // A missing or non-boolean "Offline" reads as false and so brings the server back online.
        service.SetOffline(call.ObjectBody()["Offline"].toBool());
        call.Empty(204);
    });
    add("POST", "_dev/expire-tokens", [&service](Call& call) {
        const qint64 now = WireDate::EpochSeconds();
        // Moves expiries back but never forward: a token good for another hour now ends at this
        // second, while one that ran out yesterday keeps its old time. Tokens issued afterwards
        // are not touched.
        for (auto& [token, grant] : service.State().Tokens())
            grant.Expires = std::min(grant.Expires, now);
        service.State().Touch();
        call.Empty(204);
    });
    add("POST", "_dev/faults", [&service](Call& call) {
        // The body is parsed before anything is added, so a description that Parse rejects by
        // throwing leaves the list of faults as it was.
        service.Faults().Add(Faults::Parse(call.ObjectBody()));
        call.Empty(204);
    });
    add("DELETE", "_dev/faults", [&service](Call& call) {
        service.Faults().Clear();
        call.Empty(204);
    });
    add("GET", "_dev/hanging",
        [&service](Call& call) { call.Json(200, QJsonObject{{"Hanging", service.Faults().Holding()}}); });
    add("GET", "_dev/held", [&service](Call& call) {
        QJsonArray held;
        // JSON integers are signed in Qt, hence the cast; the release route casts the Id back to
        // unsigned.
        for (const HeldRequest& request : service.Faults().Held())
            held.append(QJsonObject{{"Id", qint64(request.Id)}, {"Method", request.Method}, {"Path", request.Path}});
        call.Json(200, held);
    });
    add("POST", "_dev/release", [&service](Call& call) {
        // The body is optional. An empty or blank one is caught before ObjectBody would try to
        // read it, and like a missing or null "Id" it releases every hanging request. {"Id": 7}
        // releases number 7 only, or answers 404 if that one does not hang.
        const QJsonValue id = call.Body().trimmed().isEmpty() ? QJsonValue() : call.ObjectBody()["Id"];
        if (id.isUndefined() || id.isNull())
            service.Faults().Release();
        else if (!service.Faults().Release(quint64(id.toInteger())))
            throw HttpError{404, "No request of that Id hangs."};
        call.Empty(204);
    });
    add("PUT", "_dev/blob-addresses", [&service](Call& call) {
        const QJsonObject body = call.ObjectBody();
        // Both overrides are set on each call, and a missing field reads as an empty string.
        // Sending only "Write" therefore resets "Read".
        service.WriteSasOverride = body["Write"].toString();
        service.ReadSasOverride = body["Read"].toString();
        call.Empty(204);
    });
}

} // namespace Vontarel::DevServer
