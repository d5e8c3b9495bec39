#include "ViewModels/Work/TaskRights.h"

#include "Converters/RoleConverters.h"
#include "Models/Roles.h"

namespace Vontarel::ViewModels {

namespace {

/// The user's own company, the first of that id, shares assignments, and the assignee is one of its people.
bool CompanyShares(const Converters::IssueEditor& editor, const QString& assignedToId)
{
    for (const auto& company : editor.AccountCompanies)
        if (company && company->Id == editor.User->CompanyModelId)
            return company->ShareIssueTaskAssignments && !assignedToId.isEmpty()
                   && editor.CompanyUserIds.contains(assignedToId);
    return false;
}

} // namespace

bool CanEditTask(const Converters::IssueEditor& editor, const QString& assignedToId)
{
    if (!editor.User)
        return false;
    if (!Converters::IsGuestRole(editor.User->Role))
        return true;
    return (!assignedToId.isEmpty() && assignedToId == editor.User->Id) || CompanyShares(editor, assignedToId);
}

bool CanEditTableDescription(const Converters::IssueEditor& editor, const QString& assignedToId)
{
    if (!editor.User)
        return false;
    const QString& role = editor.User->Role;
    if (role == Models::Roles::AccountAdmin || role == Models::Roles::User)
        return true;
    // A user of no known role is not let in by the guests' rule either.
    return Converters::IsGuestRole(role) && CompanyShares(editor, assignedToId);
}

} // namespace Vontarel::ViewModels
