/*
 * Records an issue's place under its parents as link rows, one table for each kind of parent.
 */
#include "Store/Recorder.h"

namespace Vontarel::Store {

void WriteIssueLinks(Connection& connection, const Models::Issue& issue)
{
    const std::pair<IssueOwner, int> owners[] = {{IssueOwner::Project, issue.ProjectId},
                                                 {IssueOwner::System, issue.SystemId},
                                                 {IssueOwner::SubSystem, issue.SubSystemId},
                                                 {IssueOwner::Task, issue.TaskId}};
    for (const auto& [owner, ownerId] : owners) {
        // 0 stands for no parent of that kind: an issue with only ProjectId 7 and TaskId 3 set
        // gets two rows.
        if (ownerId == 0)
            continue;
        const auto& table = LinkTableOf(owner);
        // ?1 and ?2 each appear twice but are bound once, so two values fill four places.
        const std::string sql = std::string("INSERT INTO \"") + table.Name + "\" (\"IssueId\", \"" + table.OwnerColumn
                                + "\") SELECT ?1, ?2 WHERE NOT EXISTS (SELECT 1 FROM \"" + table.Name
                                + "\" WHERE \"IssueId\" = ?1 AND \"" + table.OwnerColumn + "\" = ?2)";
        connection.Prepare(sql).With(issue.Id, ownerId).Run();
    }
}

} // namespace Vontarel::Store
