#include "App/SignInState.h"

#include "Client/ProjectsClient.h"
#include "Logging/Logger.h"
#include "Models/Json.h"
#include "Models/Roles.h"

#include <QCoroFuture>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace Vontarel::App {
namespace {

// None for a blank text; a text that cannot be read is logged by its key alone, since it may hold a user's data.
template <typename Read>
auto ReadStored(const Preferences& preferences, const QString& key, Read read) -> decltype(read(QByteArray()))
{
    const QString text = preferences.Text(key);
    if (IsBlank(text))
        return {};
    try {
        return read(text.toUtf8());
    } catch (const Json::JsonError& error) {
        Logger::Error(error, "The stored {0} cannot be read.", key);
        return {};
    }
}

QString DigestOf(const Client::Token& token)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(token.AccessToken.toUtf8(), QCryptographicHash::Sha256).toBase64());
}

} // namespace

SignInState::SignInState(Preferences& preferences, ISecretStore& secrets, Client::IVontarelClient& client,
                         Client::ITokenProvider& tokens)
    : _preferences(preferences)
    , _secrets(secrets)
    , _client(client)
    , _tokens(tokens)
{
}

bool SignInState::SignInKept() const
{
    // The expiry is written after the token and removed before it, and a token without one is never restored.
    return _preferences.Number(PreferenceKeys::AuthTokenExpiry).has_value();
}

Async<> SignInState::LoadAsync()
{
    _token = nullptr;
    // A device that nobody signed in on starts without asking the keychain, a round trip to another process.
    if (!SignInKept())
        co_return;
    std::optional<QByteArray> secret;
    try {
        secret = co_await _secrets.ReadAsync(PreferenceKeys::AuthToken);
    } catch (const SecretStoreError& error) {
        Logger::Error(error, "Error reading the stored sign-in.");
    }
    if (secret) {
        try {
            _token = Json::Read<Client::Token>(*secret);
        } catch (const Json::JsonError& error) {
            Logger::Error(error, "The stored sign-in cannot be read.");
        }
    }
    const QString digest = _preferences.Text(PreferenceKeys::AuthTokenDigest);
    if (_token && !digest.isEmpty() && digest != DigestOf(*_token)) {
        Logger::Error("The stored token is not the one that the last sign-in kept: nobody is signed in.");
        _token = nullptr;
    }
}

bool SignInState::RestoreSignIn()
{
    const auto token = GetAuthToken();
    if (!token)
        return false;
    _tokens.SetToken(token);
    _client.SetCurrentUser(GetUserInfo());
    return true;
}

Async<> SignInState::StoreAuthTokenAsync(std::shared_ptr<Client::Token> token)
{
    if (!token)
        throw ArgumentError("token", "Cannot store a null token.");
    _token = token;
    const qint64 expiry = Models::DateTime::UtcNow().Ticks() + token->Expiration * Models::DateTime::TicksPerSecond;
    // Before the secret, so that a run which ends half-way leaves an older token that does not match.
    _preferences.SetText(PreferenceKeys::AuthTokenDigest, DigestOf(*token));
    co_await KeepSecret(Json::Write(*token));
    _preferences.SetNumber(PreferenceKeys::AuthTokenExpiry, expiry);
}

std::shared_ptr<Client::Token> SignInState::GetAuthToken() const
{
    const std::optional<qint64> expiry = _preferences.Number(PreferenceKeys::AuthTokenExpiry);
    if (!_token || !expiry || *expiry < Models::DateTime::UtcNow().Ticks() || !GetUserInfo())
        return nullptr;
    return _token;
}

Async<> SignInState::ClearAuthInfo()
{
    _token = nullptr;
    _tokens.SetToken(nullptr);
    _client.SetCurrentUser(nullptr);
    _preferences.Remove(PreferenceKeys::AuthTokenExpiry);
    _preferences.Remove(PreferenceKeys::AuthTokenDigest);
    _preferences.Remove(PreferenceKeys::UserInfo);
    _preferences.Remove(PreferenceKeys::UserCompanies);
    co_await KeepSecret(std::nullopt);
}

void SignInState::StoreUserInfo(std::shared_ptr<Models::ApplicationUser> user)
{
    if (!user)
        throw ArgumentError("user", "Cannot store a null user.");
    _preferences.SetText(PreferenceKeys::UserInfo, QString::fromUtf8(Json::Write(*user)));
    // Left by a user who signed out, they would lend that company's rights to this one.
    if (!GetUserCompanyUserIds().contains(user->Id))
        _preferences.Remove(PreferenceKeys::UserCompanyAccounts);
}

std::shared_ptr<Models::ApplicationUser> SignInState::GetUserInfo() const
{
    return ReadStored(_preferences, PreferenceKeys::UserInfo,
                      [](const QByteArray& json) { return Json::Read<Models::ApplicationUser>(json); });
}

void SignInState::StoreUserAccountCompanies(const QList<std::shared_ptr<Models::Company>>& companies)
{
    _preferences.SetText(PreferenceKeys::UserCompanies, QString::fromUtf8(Json::WriteList(companies)));
}

QList<std::shared_ptr<Models::Company>> SignInState::GetUserAccountCompanies() const
{
    return ReadStored(_preferences, PreferenceKeys::UserCompanies, [](const QByteArray& json) {
        return Json::ReadList<Models::Company>(json).value_or(QList<std::shared_ptr<Models::Company>>());
    });
}

void SignInState::StoreUserCompanyUserIds(const QStringList& companyAccountIds)
{
    const QByteArray json = QJsonDocument(QJsonArray::fromStringList(companyAccountIds)).toJson(QJsonDocument::Compact);
    _preferences.SetText(PreferenceKeys::UserCompanyAccounts, QString::fromUtf8(json));
}

QStringList SignInState::GetUserCompanyUserIds() const
{
    return ReadStored(_preferences, PreferenceKeys::UserCompanyAccounts, [](const QByteArray& json) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError || !document.isArray())
            throw Json::JsonError("Not a list of user ids: " + error.errorString());
        QStringList ids;
        for (const QJsonValue& id : document.array())
            ids.append(id.toString());
        return ids;
    });
}

QString SignInState::CurrentRole() const
{
    auto user = GetUserInfo();
    if (!user)
        user = _client.CurrentUser();
    return user ? user->Role : Models::Roles::Guest;
}

bool SignInState::CurrentUserIsGuestRole() const
{
    return CurrentRole() == Models::Roles::Guest;
}

bool SignInState::CurrentUserIsPrivilegedGuestRole() const
{
    return CurrentRole() == Models::Roles::PrivilegedGuest;
}

bool SignInState::CurrentUserIsUserRole() const
{
    return CurrentRole() == Models::Roles::User;
}

bool SignInState::CurrentUserIsAccountAdminRole() const
{
    return CurrentRole() == Models::Roles::AccountAdmin;
}

int SignInState::GetPendingSyncCount() const
{
    return _client.Projects().GetUnsyncedChangeCount();
}

Async<> SignInState::KeepSecret(std::optional<QByteArray> secret)
{
    _wantedSecret = std::move(secret);
    const quint64 mine = ++_wanted;
    if (!_saving)
        SafeFireAndForget(SaveSecrets());
    // A future, not an awaited signal: that would resume once for each emission made before it is delivered.
    while (_saved < mine)
        co_await QtFuture::connect(this, &SignInState::SecretSaved);
}

Async<> SignInState::SaveSecrets()
{
    _saving = true;
    while (_saved < _wanted) {
        const quint64 round = _wanted;
        const std::optional<QByteArray> secret = _wantedSecret;
        try {
            if (secret)
                co_await _secrets.WriteAsync(PreferenceKeys::AuthToken, *secret);
            else
                co_await _secrets.RemoveAsync(PreferenceKeys::AuthToken);
        } catch (const std::exception& error) {
            Logger::Error(error, "Error keeping the sign-in for the next start.");
        }
        _saved = round;
        emit SecretSaved();
    }
    _saving = false;
}

} // namespace Vontarel::App
