#pragma once

#include "Store/Connection.h"

/// Where a new record will hang, as one line of names from the project down to its parent, read from the stored
/// rows alone so that it works offline: "Project / Ground floor / Air handling unit 2 / Supply fan". The group at
/// the top of the tree stands as "Project", never under its own name.
namespace Vontarel::Store {

/// The text that stands for the top of the tree.
inline const QString EntityProject = QStringLiteral("Project");

QString SubSystemLine(Connection& connection, int subSystemId);
QString SystemLine(Connection& connection, int systemId);
/// The line of the task's parent; the task itself is not part of it.
QString TaskLine(Connection& connection, int taskId);

} // namespace Vontarel::Store
