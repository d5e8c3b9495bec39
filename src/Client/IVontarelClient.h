#pragma once

#include "Client/Token.h"
#include "Client/WriteOrder.h"
#include "Core/Async.h"
#include "Models/Records.h"

/// The one object through which the program talks to the service.
namespace Vontarel::Client {

class CompaniesClient;
class FilesClient;
class IssuesClient;
class NotesClient;
class ProjectsClient;
class SubSystemsClient;
class SystemGroupsClient;
class SystemsClient;
class TablesClient;
class TasksClient;
class UsersClient;

class IVontarelClient
{
public:
    virtual ~IVontarelClient() = default;

    virtual CompaniesClient& Companies() = 0;
    virtual FilesClient& Files() = 0;
    virtual IssuesClient& Issues() = 0;
    virtual NotesClient& Notes() = 0;
    virtual ProjectsClient& Projects() = 0;
    virtual SubSystemsClient& SubSystems() = 0;
    virtual SystemGroupsClient& SystemGroups() = 0;
    virtual SystemsClient& Systems() = 0;
    virtual TablesClient& Tables() = 0;
    virtual TasksClient& Tasks() = 0;
    virtual UsersClient& Users() = 0;

    /// The signed-in user, whom every write stamps; none until the shell sets it.
    virtual std::shared_ptr<Models::ApplicationUser> CurrentUser() const = 0;
    virtual void SetCurrentUser(std::shared_ptr<Models::ApplicationUser> user) = 0;

    /// The order of every write of a record, the screens' and the synchronisation pass's.
    virtual WriteOrder& Writes() = 0;

    /// Before a session ends: lets the writes in flight end, under the token and user that made them, for at most
    /// `patience`. Then true when the session may end: no write runs, and the store could read that no change
    /// waits for the server.
    virtual Async<bool> SettleAsync(std::chrono::milliseconds patience) = 0;

    /// Signs in; the token is replaced only when it succeeds.
    virtual Async<> Login(UserCredentials credentials) = 0;
    /// Signing out is the shell's: it forgets the stored sign-in. This always fails.
    virtual Async<> Logout() = 0;
};

} // namespace Vontarel::Client
