/*
 * Loads the project list, searches it, syncs waiting changes and opens a row's project. Stored
 * projects with waiting changes take the place of the server's list, and opening a project
 * likewise avoids a download that would overwrite unsent work. The long operations are coroutines
 * that can outlast the page: they copy the screen context first and watch the view model through a
 * QPointer, which they test after waiting and before touching members. The flags _fetching and
 * _opening keep a second load on appearing, or a second opening, from starting meanwhile.
 */
#include "ViewModels/Projects/ProjectsListViewModel.h"

#include "Client/ApiNotAuthorizedException.h"
#include "Client/CompaniesClient.h"
#include "Client/ProjectsClient.h"
#include "Core/Errors.h"
#include "Logging/Logger.h"
#include "Resx/AppResources.h"
#include "ViewModels/Shared/ProjectRecords.h"

#include <QScopeGuard>

namespace Vontarel::ViewModels {

using Client::ApiNotAuthorizedException;
using Resx::AppResources;

namespace {

// The cast relies on the list holding nothing but the rows that LoadProjectListAsync puts in. The
// search text must come already folded, and the date is matched as the row displays it.
bool NameOrDateMatches(const QObject& row, const QString& foldedSearch)
{
    const auto& project = static_cast<const ProjectSummaryViewModel&>(row);
    return Contains(project.Name(), foldedSearch) || Contains(project.LastActivity(), foldedSearch);
}

} // namespace

ProjectsListViewModel::ProjectsListViewModel(ScreenContext screen, QObject* parent)
    : BaseViewModel(screen.SignIn, screen.Hub, parent)
    , _screen(screen)
    , _items(NameOrDateMatches)
{
    SetNavBarTitle(AppResources::TitleProjects());
}

// A filled list is kept when the page appears again; an empty one, as after a failed first load,
// is fetched anew.
Async<> ProjectsListViewModel::AppearedAsync()
{
    if (_fetching || !_items.Items().isEmpty())
        co_return;
    co_await LoadProjectListAsync();
}

Async<> ProjectsListViewModel::LoadProjectListAsync()
{
    QPointer self(this);
    ScreenContext screen = _screen;
    // While the list shows, no project is open: with 0 here, a count message matches no row with a
    // real id until OpenAsync sets one.
    screen.Project.SetProjectId(0);
    _fetching = true;
    // The guard clears the flag on every way out, an exception included, and does nothing if the
    // view model is gone.
    auto done = qScopeGuard([self] {
        if (self)
            self->_fetching = false;
    });
    auto busy = screen.Dialogs.ShowBusy(AppResources::TitlePleaseWait(), AppResources::FetchingProjects());

    QList<std::shared_ptr<Models::ProjectSummary>> projects;
    bool unsynced = false;
    bool refused = false;
    bool failed = false;
    bool told = false;
    try {
        projects = co_await screen.Client.Projects().GetLocalProjectListAsync(true);
        // A non-empty stored answer becomes the whole list. If two projects come back, just those
        // two are shown and the server is not asked.
        unsynced = !projects.isEmpty();
        if (!unsynced)
            projects = co_await screen.Client.Projects().GetProjectListAsync();
    } catch (const ApiNotAuthorizedException&) {
        refused = true;
    } catch (const StorageError& error) {
        failed = true;
        // The window tells of a database that cannot be used at all, with the way on.
        told = error.Fault() == StorageFault::Unreadable || error.Fault() == StorageFault::ReadOnly;
    } catch (const std::exception&) {
        failed = true;
    }
    if (refused || failed) {
        // The rows shown before stay.
        busy.reset();
        // The guard would clear the flag only after the message below is closed; clearing it now
        // lets the page load again in the meantime.
        if (self)
            self->_fetching = false;
        if (refused)
            co_await screen.Prompt.NotAuthorizedAsync();
        else if (!told)
            co_await screen.Dialogs.ShowMessageAsync(AppResources::ErrorGettingProjectsList(),
                                                     AppResources::TitleError());
        co_return;
    }
    // Tested before any row is created, since the rows are raw pointers that only SetItems takes
    // over.
    if (!self)
        co_return;

    QList<QObject*> rows;
    for (const auto& summary : projects) {
        if (!summary)
            continue;
        // The server's list is fetched only when the stored answer was empty, so its rows start at
        // 0 without asking the store.
        const int count = unsynced ? screen.Store.GetPendingSyncCount(summary->Id) : 0;
        rows.append(new ProjectSummaryViewModel(*summary, screen.Dates.ShortFormatedDateTime(summary->LastActivity),
                                                count, screen.Project, screen.Hub));
    }
    _items.SetItems(rows);
}

void ProjectsListViewModel::Search(const QString& text)
{
    Logger::Info("User filtered to {0} on projects list page.", text);
    _items.SetSearchText(text);
}

// The client's sync call takes no project id; projectId serves the log and picks the row to reset.
// The result tells whether the sync succeeded, even if the page has gone by then.
Async<bool> ProjectsListViewModel::SyncAsync(int projectId)
{
    QPointer self(this);
    ScreenContext screen = _screen;
    auto busy = screen.Dialogs.ShowBusy(AppResources::TitlePleaseWait(), AppResources::LabelSyncingPleaseWait());
    Logger::Info("Sync changes clicked on project {0}.", projectId);
    bool success = false;
    bool refused = false;
    // The connection is blamed only when it failed: a device that cannot keep what the server answers says so.
    QString failure = AppResources::LabelSyncFailed();
    try {
        success = co_await screen.Client.Projects().SyncChangesWithServerAsync();
    } catch (const ApiNotAuthorizedException&) {
        refused = true;
    } catch (const StorageError& error) {
        Logger::Error(error, "Syncing the changes of project {0} failed.", projectId);
        failure = Resx::StorageFaultText(error.Fault());
    } catch (const std::exception& error) {
        Logger::Error(error, "Syncing the changes of project {0} failed.", projectId);
    }
    // Closed by hand, because the busy display would otherwise last until the coroutine ends,
    // behind the messages that follow.
    busy.reset();
    if (refused) {
        co_await screen.Prompt.NotAuthorizedAsync();
        co_return false;
    }
    // Reached with false both after an exception and when the client itself answers false; the
    // latter shows the general failure text.
    if (!success) {
        co_await screen.Dialogs.ShowMessageAsync(failure, AppResources::TitleError());
        co_return false;
    }
    if (!self)
        co_return true;
    for (auto* item : _items.Items())
        if (auto* row = static_cast<ProjectSummaryViewModel*>(item); row->Id() == projectId) {
            // The row loses its sync button at once, without waiting for the reload below.
            row->SetUnsyncedCount(0);
            break;
        }
    // The reload is handed over as a callback, so this coroutine does not wait for it. It tests
    // self again because the page may close while the message is up.
    co_await screen.Dialogs.ShowMessageAsync(AppResources::LabelAllChangesSynced(), AppResources::TitleInfo(), [self] {
        if (self)
            SafeFireAndForget(self->LoadProjectListAsync());
    });
    co_return true;
}

// The row comes as a QPointer because a reload can replace the rows while this waits. Its id and
// name are copied before the first wait, and later uses of the row test it again.
Async<> ProjectsListViewModel::OpenAsync(QPointer<ProjectSummaryViewModel> row)
{
    if (!row || _opening)
        co_return;
    QPointer self(this);
    ScreenContext screen = _screen;
    _opening = true;
    auto opening = qScopeGuard([self] {
        if (self)
            self->_opening = false;
    });
    const int id = row->Id();
    const QString name = row->Name();
    Logger::Info("Project Selected: {0}.", name);

    // A row's records are the stored project's only while the store holds it: another download replaces it.
    auto records = row->Project();
    // Without earlier records the store is not asked, and the opening goes straight to the
    // download below.
    if (records && !co_await IsStoredAsync(id))
        records.reset();
    if (!records) {
        // Declared outside the try so that the busy display stays up through the handlers and is
        // closed once, before any message.
        std::unique_ptr<IBusy> busy;
        std::shared_ptr<Models::Project> project;
        bool refused = false;
        bool failed = false;
        try {
            busy = screen.Dialogs.ShowBusy(AppResources::TitlePleaseWait(),
                                           Format(AppResources::LabelTextDownloadingProject(), name));
            // Downloading would replace the stored project and its unsent work: then only that one opens. A write
            // still on its way may end queued, or find its row replaced, so the writes in flight end first.
            if (!co_await screen.Client.SettleAsync(Client::LongestWrite))
                project = co_await StoredCopyAsync(id);
            else
                project = co_await DownloadAsync(id);
        } catch (const ApiNotAuthorizedException&) {
            refused = true;
        } catch (const std::exception& error) {
            failed = true;
            Logger::Error(error, "Error downloading project {0} ({1}).", name, id);
        }
        // Neither the server nor the store had it.
        if (!project && !refused && !failed)
            Logger::Error("Error downloading project {0} ({1}).", name, id);
        busy.reset();
        if (refused) {
            co_await screen.Prompt.NotAuthorizedAsync();
            co_return;
        }
        // Covers a failure as well as an empty answer. When DownloadAsync throws, even at the
        // storing step, nothing is assigned and project is still null.
        if (!project) {
            co_await screen.Dialogs.ShowMessageAsync(Format(AppResources::LabelTextDownloadingProjectError(), name),
                                                     AppResources::TitleError());
            // With unsent changes in the store, loading again can list the stored projects without
            // the server, so the user still has something to open.
            if (self && screen.Store.GetUnsyncedChangeCount() > 0)
                co_await self->LoadProjectListAsync();
            co_return;
        }
        if (!self)
            co_return;
        // The records are built only after the project is safely at hand, and are then kept in the
        // row, so the next tap can skip the download while the store still holds the project.
        records = co_await ProjectRecords::OpenAsync(project, &screen.Hub);
        if (!self)
            co_return;
        if (row)
            row->SetProject(records);
    }
    // Set before the page is pushed, so that the new page and the rows' count messages already
    // find this project as the open one.
    screen.Project.SetProjectId(records->Project()->Id);
    screen.Navigator.Push(App::Pages::ProjectTab, {{"project", QVariant::fromValue(records)}});
}

// Gives the server's project after storing it, or the stored copy when the server answers with
// none. The result is null when neither has it. Exceptions pass through to OpenAsync, which tells
// a refused sign-in from other failures.
Async<std::shared_ptr<Models::Project>> ProjectsListViewModel::DownloadAsync(int id)
{
    ScreenContext screen = _screen;
    auto project = co_await screen.Client.Projects().GetProjectAsync(id);
    if (project) {
        // The screens add to these lists.
        if (!project->IssuePriorities)
            project->IssuePriorities.emplace();
        if (!project->IssueCategories)
            project->IssueCategories.emplace();
        // Runs before the project is stored, so if the companies cannot be fetched the exception
        // leaves the stored copy as it was.
        if (screen.SignIn.CurrentUserIsPrivilegedGuestRole() || screen.SignIn.CurrentUserIsGuestRole())
            co_await RefreshGuestCompaniesAsync();
        // Storing throws when it fails: a project that is not stored cannot be worked on offline.
        co_await screen.Client.Projects().StoreForLocalUseAsync(project);
    } else {
        project = co_await screen.Client.Projects().GetLocalProjectAsync(id);
    }
    co_return project;
}

// Used when writes did not settle. It reads the local project and never stores anything, so the
// waiting work is left alone.
Async<std::shared_ptr<Models::Project>> ProjectsListViewModel::StoredCopyAsync(int id)
{
    auto& projects = _screen.Client.Projects();
    // The server is asked only whether it still takes the sign-in, as a download would: a refused one goes to the
    // login page; out of reach, or any other answer, the stored copy opens.
    if (co_await projects.CheckConnectionAsync() == Client::ConnectionStatus::NotAauthorized)
        throw ApiNotAuthorizedException();
    co_return co_await projects.GetLocalProjectAsync(id);
}

// Renews what the sign-in keeps about a guest's companies and colleagues. Without user information
// it leaves both as they are.
Async<> ProjectsListViewModel::RefreshGuestCompaniesAsync()
{
    ScreenContext screen = _screen;
    const auto user = screen.SignIn.GetUserInfo();
    if (!user)
        co_return;
    const auto companies = co_await screen.Client.Companies().GetAccountCompaniesAsync(user->CompanyModelId);
    screen.SignIn.StoreUserAccountCompanies(companies);
    // Entries may be null, so each is tested before its id is compared. The user's own company may
    // also be missing from the answer.
    const auto own = std::find_if(companies.begin(), companies.end(),
                                  [&](const auto& company) { return company && company->Id == user->CompanyModelId; });
    // The ids of another company, from an earlier sign-in, must not stay in force: no answer stores none.
    QStringList ids;
    // Colleagues' ids are fetched only when the own company was found and shares assignments. In
    // the other cases the empty list goes on to the store below and replaces the earlier ids.
    if (own != companies.end() && (*own)->ShareIssueTaskAssignments)
        ids = co_await screen.Client.Companies().GetUserIdsForCompanyAsync(user->CompanyModelId);
    screen.SignIn.StoreUserCompanyUserIds(ids);
}

// Asks for the local list with false, where LoadProjectListAsync passes true, and looks for the id
// in it. An empty list answers false, which makes OpenAsync drop the row's records.
Async<bool> ProjectsListViewModel::IsStoredAsync(int id)
{
    const auto stored = co_await _screen.Client.Projects().GetLocalProjectListAsync(false);
    co_return std::any_of(stored.begin(), stored.end(),
                          [id](const auto& summary) { return summary && summary->Id == id; });
}

} // namespace Vontarel::ViewModels
