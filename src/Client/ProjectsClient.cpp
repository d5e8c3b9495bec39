/*
 * Fetches project data from the server when the connection check allows it, and passes the
 * remaining calls to the local service. Both fetches throw when the user is not authorised, and
 * log a failed request instead of passing it on. They part after that: the list falls back to the
 * stored projects, a single project to a null pointer.
 */
#include "Client/ProjectsClient.h"

#include "Client/Constants.h"

namespace Vontarel::Client {
namespace {

using Models::Project;
using Models::ProjectSummary;

// A whole project comes in one answer, which takes long on a site's connection.
constexpr std::chrono::seconds ProjectTimeout = 600s;

} // namespace

ProjectsClient::ProjectsClient(ITokenProvider& tokenProvider, const IClientConfiguration& config,
                               ILocalService& localService, HttpClient& http)
    : ClientBase(tokenProvider, config, Constants::ProjectsApi, localService, http)
{
}

// A refused sign-in throws and does not fall back, so that it cannot be mistaken for being
// offline. Any other status but Ok skips the server and ends at the stored list.
Async<QList<std::shared_ptr<ProjectSummary>>> ProjectsClient::GetProjectListAsync()
{
    const ConnectionStatus status = co_await CheckConnectionAsync();
    if (status == ConnectionStatus::NotAauthorized)
        throw ApiNotAuthorizedException();
    if (status == ConnectionStatus::Ok) {
        co_await UpdateUserLastActivityAsync();
        try {
            const QByteArray json = co_await GetAsync(api + "/SummaryList");
            // An answer that holds no list gives an empty list, not the stored one; only an
            // exception leads to the fallback.
            co_return Json::ReadList<ProjectSummary>(json).value_or(QList<std::shared_ptr<ProjectSummary>>());
        } catch (const std::exception& failure) {
            Logger::Error(failure, "Error getting project summary list.");
        }
    }
    // Stands after the try block because C++ does not allow co_await inside a catch handler. The
    // false asks for the stored projects without limiting them to unsynced ones.
    co_return co_await LocalService().GetLocalProjectListAsync(false);
}

// A null result means down or failed alike; the stored copy is not put in its place, and a caller
// who wants it asks GetLocalProjectAsync.
Async<std::shared_ptr<Project>> ProjectsClient::GetProjectAsync(int id)
{
    const ConnectionStatus status = co_await CheckConnectionAsync();
    if (status == ConnectionStatus::NotAauthorized)
        throw ApiNotAuthorizedException();
    if (status == ConnectionStatus::Down)
        co_return std::shared_ptr<Project>();
    co_await UpdateUserLastActivityAsync();
    try {
        // Both the download and the reading on the worker are awaited inside the try, so a body
        // that cannot be read is logged and gives null as well.
        const QByteArray json = co_await GetAsync(Format("{0}/{1}", api, id), ProjectTimeout);
        // A large project is read off the thread of the screens.
        co_return co_await RunOnWorker([json] { return Json::Read<Project>(json); });
    } catch (const std::exception& failure) {
        Logger::Error(failure, "Error getting project .");
    }
    co_return std::shared_ptr<Project>();
}

Async<std::shared_ptr<Project>> ProjectsClient::GetLocalProjectAsync(int id)
{
    return LocalService().GetProjectAsync(id);
}

Async<QList<std::shared_ptr<ProjectSummary>>> ProjectsClient::GetLocalProjectListAsync(bool onlyUnsynced)
{
    return LocalService().GetLocalProjectListAsync(onlyUnsynced);
}

Async<> ProjectsClient::StoreForLocalUseAsync(std::shared_ptr<Project> project)
{
    if (!project)
        throw ArgumentError("project", "StoreForLocalUseAsync called with a null project.");
    co_await LocalService().StoreProjectAsync(project);
}

Async<bool> ProjectsClient::SyncChangesWithServerAsync()
{
    return LocalService().SyncChangesWithServerAsync();
}

Async<> ProjectsClient::AddNewIssueCategoryAsync(int projectId, QString newCategory)
{
    return LocalService().AddNewIssueCategoryAsync(projectId, std::move(newCategory));
}

Async<> ProjectsClient::AddNewIssuePriorityAsync(int projectId, QString newPrioirty)
{
    return LocalService().AddNewIssuePriorityAsync(projectId, std::move(newPrioirty));
}

int ProjectsClient::GetUnsyncedChangeCount()
{
    return LocalService().GetUnsyncedChangeCount();
}

// Unlike GetUnsyncedChangeCount this can give no value, which a caller must keep apart from a
// count of 0.
std::optional<int> ProjectsClient::CountUnsyncedChanges()
{
    return LocalService().CountUnsyncedChanges();
}

int ProjectsClient::GetPendingSyncCount(int id)
{
    return LocalService().GetPendingSyncCount(id);
}

} // namespace Vontarel::Client
