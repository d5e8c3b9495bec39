/*
 * Runs the identity server script as a child process, hands it the credentials through its
 * environment and builds its address from the port it reports. The credentials must exist before
 * Start, since a process gets its environment when it starts.
 */
#include "support/IdentityServer.h"

#include "Core/Text.h"

#include <QJsonDocument>
#include <QUuid>

namespace Vontarel::Testing {
namespace {

// Twelve of the 32 hex digits of a random UUID, which Id128 writes without braces or dashes.
QString Unique()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(12);
}

} // namespace

IdentityServer::IdentityServer()
    : _username("site.lead@example.com")
    , _password("p&ss w+rd=%" + Unique())
    , _clientSecret("s3cr+t&" + Unique())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("IDENTITY_USERNAME", _username);
    environment.insert("IDENTITY_PASSWORD", _password);
    environment.insert("IDENTITY_CLIENT_SECRET", _clientSecret);
    Start("tests/support/identity-server.mjs", {}, environment, QRegularExpression(R"(listening (\d+))"));
    _url = QUrl(Format("http://127.0.0.1:{0}/", Captured));
}

QList<QJsonObject> IdentityServer::Requests()
{
    QList<QJsonObject> requests;
    for (const QString& line : Output()) {
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
        // Other output, such as the "listening 40123" line, is no JSON object and is passed over.
        if (document.isObject())
            requests.append(document.object());
    }
    return requests;
}

} // namespace Vontarel::Testing
