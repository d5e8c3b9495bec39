#pragma once

#include "Models/Field.h"

#include <QString>

/// What a sign-in sends and what it gets back.
namespace Vontarel::Client {

/// The identity server's answer. The names are the OAuth2 ones, also where the shell keeps the token.
struct Token
{
    QString AccessToken; ///< the bearer token of every API request
    int Expiration = 0;  ///< seconds, counted from its issue
    QString TokenType;
    QString Scope;

    static constexpr auto Fields()
    {
        using Models::Field;
        return std::tuple{Field{"access_token", &Token::AccessToken}, Field{"expires_in", &Token::Expiration},
                          Field{"token_type", &Token::TokenType}, Field{"scope", &Token::Scope}};
    }
};

struct UserCredentials
{
    UserCredentials() = default;
    UserCredentials(QString username, QString password)
        : Username(std::move(username))
        , Password(std::move(password))
    {
    }

    QString Username;
    QString Password;
};

} // namespace Vontarel::Client
