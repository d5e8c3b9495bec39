// The API's updates and creations of tasks, issues, notes, systems, sub-systems, system properties and tables.

#include "Records.h"
#include "Rights.h"
#include "Service.h"

namespace Vontarel::DevServer {

// The handlers can run after this function has returned, so they capture the service's own Store
// by reference and whatever is local to a registration by value.
void AddRecordRoutes(Service& service)
{
    Router& routes = service.Routes();
    Store& store = service.State();

    // Only the outer lambda may capture by reference, since it is called before this function
    // returns. The inner one copies `kind`, a parameter that is gone when a request arrives. The
    // path's number is the id of the record itself.
    const auto update = [&](const QString& pattern, Kind kind) {
        routes.Add("PUT", pattern, Access::Bearer, [&store, kind](Call& call) {
            call.Json(200, Records::Update(store, call, kind, call.IntParam(0), call.ObjectBody()));
        });
    };
    update("api/tasks/UpdateTask/{id}", Kind::Task);
    update("api/issues/{id}", Kind::Issue);
    update("api/subsystems/{id}", Kind::SubSystem);
    update("api/systems/{id}", Kind::System);
    update("api/systems/UpdateProperty/{id}", Kind::SystemProperty);
    update("api/tables/UpdateTable/{id}", Kind::Table);
    update("api/notes/{id}", Kind::Note);

    routes.Add("PUT", "api/tables/UpdateCells", Access::Bearer, [&store](Call& call) {
        const QJsonValue body = call.JsonBody();
        if (!body.isArray() || body.toArray().isEmpty())
            throw HttpError{400, "The body must be a list of cells."};
        // Every cell is checked before any is stored, so that a refused list changes nothing.
        for (const auto& cell : body.toArray()) {
            if (!cell.isObject())
                throw HttpError{400, "Each cell must be a JSON object."};
            // Normalize throws on a member of the wrong type, so a malformed cell also stops here,
            // before the second loop writes.
            const QJsonObject normalized = Normalize(Kind::TableCell, cell.toObject());
            const QJsonObject& stored = Rights::Record(store, call, Kind::TableCell, normalized["Id"].toInt());
            // A cell that leaves out TableRowModelId has 0 here, so for a cell stored in row 7 it
            // is refused just like one that names row 8.
            if (normalized["TableRowModelId"] != stored["TableRowModelId"])
                throw HttpError{400,
                                QString("TableRowModelId of table cell %1 cannot change.").arg(stored["Id"].toInt())};
        }
        QJsonArray cells;
        for (const auto& cell : body.toArray())
            cells.append(Records::Update(store, call, Kind::TableCell, cell.toObject()["Id"].toInt(), cell.toObject()));
        call.Json(200, cells);
    });

    // Here the path's number is the parent's id, which Records::Create reads itself. `member` is
    // copied as a bare pointer, so it must be a string literal or live as long as the routes.
    const auto create = [&](const QString& pattern, Kind kind, Kind parent, const char* member) {
        routes.Add("POST", pattern, Access::Bearer, [&store, kind, parent, member](Call& call) {
            call.Json(200, Records::Create(store, call, kind, parent, member));
        });
    };
    create("api/tasks/AddToProject/{id}", Kind::Task, Kind::Project, "ProjectId");
    // POST api/tasks/AddToSystem/12 stores SystemId 12, while ProjectId and SubSystemId come from
    // the body or stay 0. The kind and the member must agree, because Create looks the id up as
    // the one and writes it into the other.
    create("api/tasks/AddToSystem/{id}", Kind::Task, Kind::System, "SystemId");
    create("api/tasks/AddToSubSystem/{id}", Kind::Task, Kind::SubSystem, "SubSystemId");
    create("api/issues/AddToProject/{id}", Kind::Issue, Kind::Project, "ProjectId");
    create("api/issues/AddToSystem/{id}", Kind::Issue, Kind::System, "SystemId");
    create("api/issues/AddToSubSystem/{id}", Kind::Issue, Kind::SubSystem, "SubSystemId");
    create("api/issues/AddToTask/{id}", Kind::Issue, Kind::Task, "TaskId");
    create("api/notes/AddToProject/{id}", Kind::Note, Kind::Project, "ProjectId");
    create("api/notes/AddToIssue/{id}", Kind::Note, Kind::Issue, "IssueId");
    create("api/notes/AddToTask/{id}", Kind::Note, Kind::Task, "TaskId");
    create("api/files/AddToProject/{id}", Kind::File, Kind::Project, "ProjectId");
    create("api/files/AddToIssue/{id}", Kind::File, Kind::Issue, "IssueId");
    create("api/files/AddToTask/{id}", Kind::File, Kind::Task, "TaskId");
    create("api/files/AddToNote/{id}", Kind::File, Kind::Note, "NoteId");
}

} // namespace Vontarel::DevServer
