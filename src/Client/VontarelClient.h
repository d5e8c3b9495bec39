#pragma once

#include "Client/CompaniesClient.h"
#include "Client/FilesClient.h"
#include "Client/IVontarelClient.h"
#include "Client/IdentityClient.h"
#include "Client/IssuesClient.h"
#include "Client/NotesClient.h"
#include "Client/ProjectsClient.h"
#include "Client/SubSystemsClient.h"
#include "Client/SystemsClient.h"
#include "Client/TablesClient.h"
#include "Client/TasksClient.h"
#include "Client/UsersClient.h"

namespace Vontarel::Client {

/// The facade: the identity client, the eleven typed clients, the token and the signed-in user. It lives on the
/// thread that made it, as do its clients, whose operations resume there.
///
/// The configuration and the store must outlive it.
class VontarelClient : public IVontarelClient, public ITokenProvider
{
public:
    VontarelClient(const IClientConfiguration& config, ILocalService& localService);
    ~VontarelClient() override;

    IdentityClient& Identity() { return _identity; }
    CompaniesClient& Companies() override { return _companies; }
    FilesClient& Files() override { return _files; }
    IssuesClient& Issues() override { return _issues; }
    NotesClient& Notes() override { return _notes; }
    ProjectsClient& Projects() override { return _projects; }
    SubSystemsClient& SubSystems() override { return _subSystems; }
    SystemGroupsClient& SystemGroups() override { return _systemGroups; }
    SystemsClient& Systems() override { return _systems; }
    TablesClient& Tables() override { return _tables; }
    TasksClient& Tasks() override { return _tasks; }
    UsersClient& Users() override { return _users; }

    std::shared_ptr<Models::ApplicationUser> CurrentUser() const override { return _currentUser; }
    void SetCurrentUser(std::shared_ptr<Models::ApplicationUser> user) override { _currentUser = std::move(user); }

    WriteOrder& Writes() override { return _writes; }
    Async<bool> SettleAsync(std::chrono::milliseconds patience) override;

    Async<> Login(UserCredentials credentials) override;
    Async<> Logout() override;

    /// Aborts the requests in flight and refuses later ones, as the app quits.
    void Close() { _http.Close(); }

    std::shared_ptr<Token> GetToken() const override { return _token; }
    void SetToken(std::shared_ptr<Token> token) override { _token = std::move(token); }

private:
    HttpClient _http;
    WriteOrder _writes;
    std::shared_ptr<Token> _token;
    std::shared_ptr<Models::ApplicationUser> _currentUser;
    IdentityClient _identity;
    CompaniesClient _companies;
    FilesClient _files;
    IssuesClient _issues;
    NotesClient _notes;
    ProjectsClient _projects;
    SubSystemsClient _subSystems;
    SystemGroupsClient _systemGroups;
    SystemsClient _systems;
    TablesClient _tables;
    TasksClient _tasks;
    UsersClient _users;
};

} // namespace Vontarel::Client
