#pragma once

#include "Client/Token.h"

#include <memory>

namespace Vontarel::Client {

/// The source of the bearer token. The typed clients read it at every request and never keep a copy, so a new
/// token takes effect at the next request.
class ITokenProvider
{
public:
    virtual ~ITokenProvider() = default;

    /// None before a sign-in or a restored token.
    virtual std::shared_ptr<Token> GetToken() const = 0;
    virtual void SetToken(std::shared_ptr<Token> token) = 0;
};

} // namespace Vontarel::Client
