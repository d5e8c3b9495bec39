#pragma once

#include "Client/ClientConfiguration.h"
#include "Client/HttpClient.h"
#include "Client/Token.h"

namespace Vontarel::Client {

/// Signs in at the identity server with the password grant. There is no refresh: a new token needs a new sign-in.
class IdentityClient
{
public:
    IdentityClient(const IClientConfiguration& config, HttpClient& http);

    /// The server's token. A refusal, no answer or an answer that is no token throws; the error names neither the
    /// password nor the secret.
    Async<std::shared_ptr<Token>> Login(UserCredentials credentials);

private:
    const IClientConfiguration& _config;
    HttpClient& _http;
};

} // namespace Vontarel::Client
