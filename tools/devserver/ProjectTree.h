#pragma once

#include "Store.h"

#include <QJsonArray>

#include <memory>

/// A project as its download carries it: the group tree with systems and sub-systems, and below each record its
/// tasks, issues, notes, files and tables. Tasks and issues come both nested and flat ("Worklist", "Issues"); a
/// note or a file hangs under its most specific parent only. The answer is built from the records' kept texts and
/// kept until the state changes, since the large project is downloaded again and again by the benchmarks.
namespace Vontarel::DevServer::ProjectTree {

std::shared_ptr<const QByteArray> Download(const Store& store, int projectId);

/// The projects that the users of an account see, by id.
QList<int> VisibleProjects(const Store& store, int accountId);

/// One row per visible project, as the project list shows it.
QJsonArray Summaries(const Store& store, int accountId);

} // namespace Vontarel::DevServer::ProjectTree
