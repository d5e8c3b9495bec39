/*
 * Builds the line from the leaf upwards. Each row found puts its name at the front of the list,
 * its parent id leads to the next row, and the names are joined at the end. A missing row ends the
 * climb, and the names gathered so far make the line.
 */
#include "Store/Breadcrumbs.h"

#include "Store/Kinds.h"
#include "Store/Tables.h"

#include <QSet>

namespace Vontarel::Store {
namespace {

void PrependSystem(Connection& connection, int systemId, QStringList& names)
{
    const auto system = FindById<Models::System>(connection, systemId);
    if (!system)
        return;
    names.prepend(system->Model.SystemName);
    auto group = FindById<Models::SystemGroup>(connection, system->Model.SystemGroupModelId);
    QSet<int> seen;
    while (group) {
        // The top group gives its place to EntityProject. For a system in group 5, with group 5
        // under top group 1, the list becomes Project, the name of 5, the system.
        if (!group->Model.ParentId) {
            names.prepend(EntityProject);
            return;
        }
        // A cycle of ParentIds ends the line where it would come round again.
        if (seen.contains(group->Model.Id))
            return;
        seen.insert(group->Model.Id);
        names.prepend(group->Model.SystemGroupName);
        group = FindById<Models::SystemGroup>(connection, *group->Model.ParentId);
    }
}

} // namespace

QString SubSystemLine(Connection& connection, int subSystemId)
{
    QStringList names;
    if (const auto subSystem = FindById<Models::SubSystem>(connection, subSystemId)) {
        names.prepend(subSystem->Model.SubItemName);
        PrependSystem(connection, subSystem->Model.SystemModelId, names);
    }
    return names.join(" / ");
}

QString SystemLine(Connection& connection, int systemId)
{
    QStringList names;
    PrependSystem(connection, systemId, names);
    return names.join(" / ");
}

QString TaskLine(Connection& connection, int taskId)
{
    const auto task = FindById<Models::Task>(connection, Resolve(connection, RecordKind::Task, taskId));
    if (!task)
        return QString("");
    // The nearest parent decides: a task with both SubSystemId and SystemId set takes the
    // sub-system's line. 0 means not set.
    if (task->Model.SubSystemId != 0)
        return SubSystemLine(connection, task->Model.SubSystemId);
    if (task->Model.SystemId != 0)
        return SystemLine(connection, task->Model.SystemId);
    if (task->Model.ProjectId != 0)
        return EntityProject;
    return QString("");
}

} // namespace Vontarel::Store
