/*
 * Posts the user's name and password as a form to the identity server and reads the token from the
 * answer; the caller gets a token or an exception.
 */
#include "Client/IdentityClient.h"

#include "Client/Address.h"
#include "Client/HttpBodies.h"
#include "Models/Json.h"

namespace Vontarel::Client {

IdentityClient::IdentityClient(const IClientConfiguration& config, HttpClient& http)
    : _config(config)
    , _http(http)
{
}

Async<std::shared_ptr<Token>> IdentityClient::Login(UserCredentials credentials)
{
    HttpRequest request;
    request.Method = "POST";
    request.Url = Address::Join(_config.IdentityEndpoint(), "connect/token");
    request.SetHeader("Content-Type", HttpBodies::FormContentType);
    // The password and the secret travel in the body, so the URL carries neither.
    request.Body = HttpBodies::Form({
        {"client_id", "yqtkhi.zohpjp"},
        {"username", credentials.Username},
        {"password", credentials.Password},
        {"grant_type", "password"},
        {"scope", "vontarelAPI"},
        {"client_secret", _config.ClientSecret()},
    });
    const HttpResponse answer = co_await _http.SendForSuccess(std::move(request));
    std::shared_ptr<Token> token = Json::Read<Token>(answer.Body);
    // Read can leave the pointer null, and a null must not pass for a sign-in that succeeded.
    if (!token)
        throw Json::JsonError("The identity server answered without a token.");
    co_return token;
}

} // namespace Vontarel::Client
