#pragma once

#include "Http.h"
#include "Store.h"

/// How the API stores what a client sends: a new record under a parent named in the path, and an update of an
/// existing record in place. The server takes only the members of the kind, assigns new ids itself and answers
/// with the record as stored. Parent ids must name records of the same project, and an update may not move a
/// record to another parent.
namespace Vontarel::DevServer::Records {

/// Stores the body as a new record of `kind` under the parent `parentKind` whose id is the path's first number,
/// written into the member `parentMember`. Answers with the stored record.
QJsonObject Create(Store& store, Call& call, Kind kind, Kind parentKind, const char* parentMember);
/// Where a record of `kind` hangs, in the words the app lists it under and itself gives a record it creates:
/// "Project" for the project, for a system the path down from the project through its system groups and for a
/// sub-system on through its system, " / " between the names; a task's own.
QString Placement(const Store& store, Kind kind, int id);
/// Replaces the stored record `id` of the kind with `body`, keeping its id.
QJsonObject Update(Store& store, const Call& call, Kind kind, int id, const QJsonObject& body);

} // namespace Vontarel::DevServer::Records
