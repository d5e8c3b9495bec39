#pragma once

// The names of the roles that the server gives its users (`ApplicationUser::Role`), compared exactly.

#include <QString>

namespace Vontarel::Models::Roles {

inline const QString Guest = QStringLiteral("Guest");
inline const QString PrivilegedGuest = QStringLiteral("Privileged Guest");
inline const QString User = QStringLiteral("User");
inline const QString AccountAdmin = QStringLiteral("Account Admin");

} // namespace Vontarel::Models::Roles
