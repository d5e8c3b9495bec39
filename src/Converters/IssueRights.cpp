#include "Converters/IssueRights.h"

#include "Converters/RoleConverters.h"
#include "Models/Roles.h"

namespace Vontarel::Converters {

namespace {

/// A user id names this user; an absent or empty one names nobody.
bool IsUser(const Models::ApplicationUser& user, const QString& id)
{
    return !id.isEmpty() && id == user.Id;
}

/// The user's own company, the first of that id, shares assignments, and the assignee is one of its people.
bool CompanyShares(const IssueEditor& editor, const QString& assignedToId)
{
    for (const auto& company : editor.AccountCompanies) {
        if (company && company->Id == editor.User->CompanyModelId)
            return company->ShareIssueTaskAssignments && !assignedToId.isEmpty()
                   && editor.CompanyUserIds.contains(assignedToId);
    }
    return false;
}

} // namespace

bool CanEditIfCreatedBy(const IssueEditor& editor, const QString& enteredById, const QString& assignedToId)
{
    if (!editor.User)
        return false;
    if (!IsGuestRole(editor.User->Role))
        return true;
    return IsUser(*editor.User, enteredById) || CompanyShares(editor, assignedToId);
}

bool CanEditRespondentStatus(const IssueEditor& editor, const QString& enteredById, const QString& assignedToId)
{
    if (!editor.User)
        return false;
    const Models::ApplicationUser& user = *editor.User;
    if (user.Role == Models::Roles::Guest)
        return IsUser(user, assignedToId) || CompanyShares(editor, assignedToId);
    if (user.Role == Models::Roles::PrivilegedGuest)
        return IsUser(user, enteredById) || IsUser(user, assignedToId) || CompanyShares(editor, assignedToId);
    return true;
}

} // namespace Vontarel::Converters
