/*
 * Answers visibility questions from the role, parent type, user and company lists passed in,
 * keeping no state between calls. Roles are compared as exact strings, and IsGuestRole is the
 * shared test for both guest roles.
 */
#include "Converters/RoleConverters.h"

#include "Models/Roles.h"

#include <algorithm>

namespace Vontarel::Converters {

QString ParentTypeName(ParentEntityType type)
{
    switch (type) {
    case ParentEntityType::Project:
        return "Project";
    case ParentEntityType::Issue:
        return "Issue";
    case ParentEntityType::Task:
        return "Task";
    case ParentEntityType::Note:
        return "Note";
    case ParentEntityType::SubSystem:
        return "SubSystem";
    case ParentEntityType::System:
        return "System";
    }
    // Reached only by a value cast from outside the enumerators, so 9 gives "9".
    return QString::number(int(type));
}

bool IsGuestRole(const QString& role)
{
    return role == Models::Roles::Guest || role == Models::Roles::PrivilegedGuest;
}

bool GuestRolesToVisibility(const QString& role)
{
    return !IsGuestRole(role);
}

bool ParentTypeAndUserRoleToVisible(ParentEntityType parent, const QString& role)
{
    switch (parent) {
    case ParentEntityType::Project:
    case ParentEntityType::Task:
    case ParentEntityType::SubSystem:
    case ParentEntityType::System:
        // Excludes the plain guest alone; a privileged guest passes here, though
        // GuestRolesToVisibility refuses both.
        return role != Models::Roles::Guest;
    default:
        return false;
    }
}

bool ParentTypeToVisible(ParentEntityType parent)
{
    return parent == ParentEntityType::Project || parent == ParentEntityType::SubSystem
           || parent == ParentEntityType::System;
}

bool UserIdToVisible(const QString& userId, const Models::ApplicationUser& user,
                     const QList<Models::Company>& accountCompanies, const QStringList& companyUserIds)
{
    if (!IsGuestRole(user.Role))
        return true;
    // Takes the first company with the user's company id; without a match, only the user's own id
    // can still grant access.
    const auto company = std::ranges::find(accountCompanies, user.CompanyModelId, &Models::Company::Id);
    // A failed company check does not refuse yet: a guest whose company shares nothing still
    // passes below for their own id.
    if (company != accountCompanies.end() && company->ShareIssueTaskAssignments && companyUserIds.contains(userId))
        return true;
    return userId == user.Id;
}

} // namespace Vontarel::Converters
