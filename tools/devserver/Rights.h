#pragma once

#include "Http.h"
#include "Store.h"

/// What a signed-in user may reach: the projects and companies of the user's own company account. A record out
/// of reach is answered as unknown, so that ids of other accounts tell nothing.
namespace Vontarel::DevServer::Rights {

/// The record of the kind, when it exists and belongs to a project of the user's account; otherwise 404.
const QJsonObject& Record(const Store& store, const Call& call, Kind kind, int id);
/// The company, when it belongs to the user's account; otherwise 404.
const QJsonObject& Company(const Store& store, const Call& call, int id);

} // namespace Vontarel::DevServer::Rights
