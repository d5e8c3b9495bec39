// The reads that sign-in and the project list need, the connection check and the activity stamps:
// "api/projects", "api/users" and "api/companies".

#include "ProjectTree.h"
#include "Rights.h"
#include "Service.h"
#include "WireDate.h"

namespace Vontarel::DevServer {

namespace {

// Puts back the whole record with one field changed, so the caller must pass it as it now stands
// in the store; an outdated copy would undo later edits.
void Stamp(Store& store, Kind kind, int id, const QJsonObject& record)
{
    QJsonObject stamped = record;
    stamped["LastActivity"] = WireDate::Now();
    store.Replace(kind, id, stamped);
}

// Gives the bare project records, without the Systems, Issues and other lists that Download adds.
// The ids must exist, because each lookup is dereferenced; those from VisibleProjects do.
QJsonArray WithoutCollections(const Store& store, const QList<int>& projects)
{
    QJsonArray list;
    for (const int id : projects)
        list.append(*store.Find(Kind::Project, id));
    return list;
}

} // namespace

void AddProjectRoutes(Service& service)
{
    Router& routes = service.Routes();
    Store& store = service.State();

    routes.Add("GET", "api/projects/CheckConnection", Access::Bearer, [](Call& call) { call.Json(200, true); });

    routes.Add("GET", "api/projects/SummaryList", Access::Bearer, [&store](Call& call) {
        call.Json(200, ProjectTree::Summaries(store, store.AccountOfUser(*call.User)));
    });

    routes.Add("GET", "api/projects/{id}", Access::Bearer, [&store](Call& call) {
        // The path's id goes through Rights::Record first, and the download uses the id of the
        // record that comes back.
        const int id = Rights::Record(store, call, Kind::Project, call.IntParam(0))["Id"].toInt();
        call.Json(200, ProjectTree::Download(store, id));
    });

    routes.Add("PUT", "api/projects/UpdateLastActivity/{id}", Access::Bearer, [&store](Call& call) {
        const int id = call.IntParam(0);
        Stamp(store, Kind::Project, id, Rights::Record(store, call, Kind::Project, id));
        call.Empty(200);
    });

    routes.Add("GET", "api/users/GetCurrentUser", Access::Bearer, [](Call& call) { call.Json(200, *call.User); });

    routes.Add("PUT", "api/users/UpdateLastActivity/{name}", Access::Bearer, [&store](Call& call) {
        // Users stamp their own activity only.
        const QString id = call.Params[0];
        // The order decides the answer: an unknown id gets 404, while an existing user other than
        // the caller gets 403. The comparison uses the user's Id, although the route calls the
        // parameter a name.
        if (!store.FindUser(id))
            throw HttpError{404, "There is no user " + id + "."};
        if (id != (*call.User)["Id"].toString())
            throw HttpError{403, "Users may stamp only their own activity."};
        QJsonObject user = *call.User;
        user["LastActivity"] = WireDate::Now();
        store.PutUser(user);
        call.Empty(200);
    });

    routes.Add("GET", "api/companies/{id}/AccountCompanies", Access::Bearer, [&store](Call& call) {
        // The company in the path only supplies the account number. The list then holds every
        // company with that number, including the one asked about.
        const int account = Rights::Company(store, call, call.IntParam(0))["CompanyAccountModelId"].toInt();
        QJsonArray companies;
        for (const auto& [id, company] : store.Records(Kind::Company).Rows)
            if (company.Value["CompanyAccountModelId"].toInt() == account)
                companies.append(company.Value);
        call.Json(200, companies);
    });

    routes.Add("GET", "api/companies/{id}/UserIds", Access::Bearer, [&store](Call& call) {
        // Matches on the company itself, not on its account, so users of sister companies are left
        // out.
        const int company = Rights::Company(store, call, call.IntParam(0))["Id"].toInt();
        QJsonArray ids;
        for (const auto& [id, user] : store.Users())
            if (user.Value["CompanyModelId"].toInt() == company)
                ids.append(id);
        call.Json(200, ids);
    });

    routes.Add("GET", "api/companies/{id}/projects", Access::Bearer, [&store](Call& call) {
        const int company = Rights::Company(store, call, call.IntParam(0))["Id"].toInt();
        // A project must pass two tests: it is visible to the caller's account and it belongs to
        // the company in the path. A caller whose account is 0 gets an empty list.
        QList<int> owned;
        for (const int id : ProjectTree::VisibleProjects(store, store.AccountOfUser(*call.User)))
            if ((*store.Find(Kind::Project, id))["CompanyModelId"].toInt() == company)
                owned.append(id);
        call.Json(200, WithoutCollections(store, owned));
    });
}

} // namespace Vontarel::DevServer
