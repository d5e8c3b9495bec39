#pragma once

#include "Store/Connection.h"

/// Storing a downloaded project in place of the one stored before. The download is a tree in which one record
/// may stand under several parents (an issue under the project and under its task); each is stored once, and an
/// issue's place under each of its parents is kept as a link row, so that reading it back gives the same tree.
namespace Vontarel::Store {

/// Replaces the stored project with `project`, in the caller's transaction. Refuses, changing nothing, while any
/// row waits for the server or a screen's write of one is on the wire: a download must never wipe work that has
/// not reached it.
void StoreProject(Connection& connection, const Models::Project& project, const QString& downloadedBy);

} // namespace Vontarel::Store
