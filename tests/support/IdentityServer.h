#pragma once

#include "support/OutsidePeer.h"

#include <QJsonObject>
#include <QUrl>

namespace Vontarel::Testing {

/// An OAuth2 identity server with one user. It refuses any other user name, password or client secret, which it
/// makes up afresh for each run, with the characters that forms get wrong most.
class IdentityServer : public OutsidePeer
{
public:
    IdentityServer();

    /// "http://127.0.0.1:<port>/": the token route is "connect/token" below it.
    QUrl Url() const { return _url; }
    QString Username() const { return _username; }
    QString Password() const { return _password; }
    QString ClientSecret() const { return _clientSecret; }

    /// The forms of the token requests so far, oldest first: "names" in the order sent, and their "values".
    QList<QJsonObject> Requests();

private:
    QUrl _url;
    QString _username;
    QString _password;
    QString _clientSecret;
};

} // namespace Vontarel::Testing
