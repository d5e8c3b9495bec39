#pragma once

#include "App/Preferences.h"
#include "App/SecretStore.h"
#include "Client/ITokenProvider.h"
#include "Client/IVontarelClient.h"

#include <QObject>

/// Who is signed in, kept for the next start: the token (a secret, in the secret store), its expiry, the user,
/// the companies of the user's account and the user ids of the user's company (in the preferences). The app
/// restarts from them on site without a network, so the state outlives the process.
///
/// Expiry alone signs nobody out: a running app goes on with its stored project, and the server's refusal sends
/// the user to the login page. Only ClearAuthInfo, at log-out and on the login page, forgets the sign-in, and the
/// facade's token and user with it.
///
/// The token lives apart from the rest, and the two stores behind it may each hold a copy from another day: so
/// the preferences also keep a digest of the token that the last sign-in stored, and a token that is not that one
/// belongs to another sign-in, perhaps another user's, and restores nobody. A sign-in kept by a version that wrote
/// no digest restores as it always did.
///
/// The token is read once at start (LoadAsync) and kept in memory; every other read goes to the preferences. The
/// token's members run on the UI thread; the rest may run on any.
namespace Vontarel::App {

class SignInState : public QObject
{
    Q_OBJECT

public:
    /// The facade is the token provider of the typed clients; both usually are one VontarelClient.
    SignInState(Preferences& preferences, ISecretStore& secrets, Client::IVontarelClient& client,
                Client::ITokenProvider& tokens);

    /// Whether a sign-in was kept for this start. Without one, nobody is signed in whatever the secret store holds.
    bool SignInKept() const;
    /// Reads the stored token. A store that fails, holds no readable token or another sign-in's leaves nobody
    /// signed in; without a kept sign-in the secret store is not asked.
    Async<> LoadAsync();
    /// Puts a stored, unexpired sign-in into the facade; false when there is none, and the login page is due.
    bool RestoreSignIn();

    /// Ends once the token is kept for the next start; a store that fails is logged, and this run goes on.
    Async<> StoreAuthTokenAsync(std::shared_ptr<Client::Token> token);
    /// None when none is kept, when it has expired, or when no user is stored with it.
    std::shared_ptr<Client::Token> GetAuthToken() const;
    /// Forgets the sign-in here and in the facade. The company's user ids and the prompt switch stay. Ends once
    /// the token has left the secret store.
    Async<> ClearAuthInfo();

    /// Replaces the user. The company's user ids stay only if they are this user's company's.
    void StoreUserInfo(std::shared_ptr<Models::ApplicationUser> user);
    /// None when none is stored or the stored text cannot be read.
    std::shared_ptr<Models::ApplicationUser> GetUserInfo() const;
    void StoreUserAccountCompanies(const QList<std::shared_ptr<Models::Company>>& companies);
    QList<std::shared_ptr<Models::Company>> GetUserAccountCompanies() const;
    /// The users of the signed-in user's company, whose items a guest may edit when the company shares them.
    void StoreUserCompanyUserIds(const QStringList& companyAccountIds);
    QStringList GetUserCompanyUserIds() const;

    /// The stored user's role, or the facade's user's once the stored one is gone; with no user at all the most
    /// restricted role, a guest's. The role tests below answer from it.
    QString CurrentRole() const;
    bool CurrentUserIsGuestRole() const;
    bool CurrentUserIsPrivilegedGuestRole() const;
    bool CurrentUserIsUserRole() const;
    bool CurrentUserIsAccountAdminRole() const;

    /// The unsynced changes of every stored project, for the navigation bar and the log-out check.
    int GetPendingSyncCount() const;

signals:
    void SecretSaved();

private:
    /// Latest wins: a clear that follows a store in the same moment is never undone by the slower write.
    Async<> KeepSecret(std::optional<QByteArray> secret);
    Async<> SaveSecrets();

    Preferences& _preferences;
    ISecretStore& _secrets;
    Client::IVontarelClient& _client;
    Client::ITokenProvider& _tokens;
    std::shared_ptr<Client::Token> _token;
    std::optional<QByteArray> _wantedSecret;
    quint64 _wanted = 0;
    quint64 _saved = 0;
    bool _saving = false;
};

} // namespace Vontarel::App
