#pragma once

#include <QString>

/// The routes of the REST API. Every typed client works under one of them; the connection check and the activity
/// stamps use the projects and users routes whatever the client's own. No route has a leading or trailing slash.
namespace Vontarel::Client::Constants {

inline const QString DevApiEndpoint = QStringLiteral("https://dev-api.vontarel.example/");
inline const QString DevIdentityEndpoint = QStringLiteral("https://dev-identity.vontarel.example/");
inline const QString CompaniesApi = QStringLiteral("api/companies");
inline const QString FilesApi = QStringLiteral("api/files");
inline const QString IssuesApi = QStringLiteral("api/issues");
inline const QString NotesApi = QStringLiteral("api/notes");
inline const QString ProjectsApi = QStringLiteral("api/projects");
inline const QString SubSystemsApi = QStringLiteral("api/subsystems");
inline const QString SystemGroupsApi = QStringLiteral("api/systemgroups");
inline const QString SystemsApi = QStringLiteral("api/systems");
// Lower case, unlike its sisters: the name is kept as it has always been.
inline const QString tablesApi = QStringLiteral("api/tables");
inline const QString TasksApi = QStringLiteral("api/tasks");
inline const QString UsersApi = QStringLiteral("api/users");

} // namespace Vontarel::Client::Constants
