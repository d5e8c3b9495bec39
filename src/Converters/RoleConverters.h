#pragma once

// What the restricted roles may see. Guests see most values read-only; an item's edit controls show to a guest
// only for items of the guest's own, or of colleagues when the guest's company shares assignments.
//
// The converters take the signed-in user and the stored company lists as arguments, so that they hold no state
// and any screen or test can hand them what it has.

#include "Models/Records.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Vontarel::Converters {

/// What a list, page or row belongs to.
enum class ParentEntityType { Project = 0, Issue = 1, Task = 2, Note = 3, SubSystem = 4, System = 5 };

/// The type's name as log lines write it: "SubSystem"; a value outside the type as its number.
QString ParentTypeName(ParentEntityType type);

/// "Guest" or "Privileged Guest", compared exactly.
bool IsGuestRole(const QString& role);

/// Whether the controls that add or edit show for this role: not for either guest role.
bool GuestRolesToVisibility(const QString& role);

/// Whether adding under a parent of this type is offered: on projects, tasks, systems and sub-systems, to everyone
/// but a plain guest; never on issues or notes.
bool ParentTypeAndUserRoleToVisible(ParentEntityType parent, const QString& role);
bool ParentTypeToVisible(ParentEntityType parent);

/// Whether the user may edit an item entered by or assigned to `userId`.
bool UserIdToVisible(const QString& userId, const Models::ApplicationUser& user,
                     const QList<Models::Company>& accountCompanies, const QStringList& companyUserIds);

} // namespace Vontarel::Converters
