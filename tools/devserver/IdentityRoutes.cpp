// The identity server's one route: the OAuth2 password grant at "/connect/token". Refusals follow RFC 6749:
// 401 "invalid_client" for a wrong client, 400 with the error code for everything else.

#include "Service.h"
#include "WireDate.h"

#include <QJsonObject>
#include <QRandomGenerator>

namespace Vontarel::DevServer {

namespace {

const QString ClientId = "yqtkhi.zohpjp";
const QString Scope = "vontarelAPI";

// Kept apart from HttpError because a refusal here is answered with a JSON object of code and
// description. It is thrown by Refuse and caught in the route's own handler.
struct OAuthError
{
    int Status;
    QString Error;
    QString Description;
};

// Never returns, so the code after a check in GrantToken can count on it, such as using the user
// after the test for null.
[[noreturn]] void Refuse(int status, const QString& error, const QString& description)
{
    throw OAuthError{status, error, description};
}

QString NewToken()
{
    QByteArray bytes(32, Qt::Uninitialized);
    // Fills the 32 bytes as eight 32-bit numbers from the system's generator. In Base64 without
    // padding they make 43 characters that need no escaping in a URL or header.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

void GrantToken(Service& service, Call& call)
{
    if (!call.Header("Content-Type").startsWith("application/x-www-form-urlencoded"))
        Refuse(400, "invalid_request", "The request must be a form post.");
    const auto form = call.FormBody();
    if (form.value("client_id") != ClientId || form.value("client_secret") != service.Settings().ClientSecret)
        Refuse(401, "invalid_client", "The client is not known or its secret is wrong.");
    if (form.value("grant_type") != "password")
        Refuse(400, "unsupported_grant_type", "Only the password grant is offered.");
    // The scope may be left out; if sent, it must be exactly this one.
    if (form.contains("scope") && form.value("scope") != Scope)
        Refuse(400, "invalid_scope", "The scope is not offered to this client.");
    Store& store = service.State();
    const QJsonObject* user = store.FindUserByName(form.value("username"));
    // An unknown name, a wrong password and an inactive user get the same answer, so the client
    // cannot tell them apart. A missing UserStatus reads as 0 and passes.
    if (!user || form.value("password") != service.Settings().Password || (*user)["UserStatus"].toInt() != 0)
        Refuse(400, "invalid_grant", "invalid_username_or_password");

    const QString token = NewToken();
    const int lifetime = service.Settings().TokenLifetime;
    // The store keeps the moment of expiry, while the client is told the duration: granted at
    // second 1000 for 3600 seconds, the token is stored with 4600.
    store.Tokens()[token] = {(*user)["Id"].toString(), WireDate::EpochSeconds() + lifetime};
    store.Touch();
    call.Json(200, QJsonObject{
                       {"access_token", token},
                       {"expires_in", lifetime},
                       {"token_type", "Bearer"},
                       {"scope", Scope},
                   });
    call.SetHeader("Cache-Control", "no-store");
}

} // namespace

void AddIdentityRoutes(Service& service)
{
    // Open to anyone, since a client has no token before this call. The handler keeps a reference
    // to the service, which must outlive its routes.
    service.Routes().Add("POST", "connect/token", Access::Anyone, [&service](Call& call) {
        try {
            GrantToken(service, call);
        } catch (const OAuthError& error) {
            call.Json(error.Status, QJsonObject{{"error", error.Error}, {"error_description", error.Description}});
        }
    });
}

} // namespace Vontarel::DevServer
