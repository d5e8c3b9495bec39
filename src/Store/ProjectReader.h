#pragma once

#include "Store/Connection.h"

/// Reading the stored project back as the tree of records the download gave: every record once, shared by every
/// list that holds it, with every child list present. Issues hang under the parents their link rows name; tasks,
/// notes, files and the rest under the parents their own ids name. The project's Worklist and Issues hold every
/// task and issue, as the server's do.
namespace Vontarel::Store {

/// The stored project, or none when the store does not hold it.
std::shared_ptr<Models::Project> ReadProject(Connection& connection, int id);

/// The stored issue with its notes (and their files) and its files, or none.
std::shared_ptr<Models::Issue> ReadIssue(Connection& connection, int id);

/// The project's lists as the comma-separated column keeps them; blank pieces are dropped.
QStringList SplitList(const QString& text);

} // namespace Vontarel::Store
