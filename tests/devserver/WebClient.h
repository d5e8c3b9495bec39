#pragma once

#include "support/DevServer.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

/// Plain HTTP against the development server, as the client and curl see it, with a signed-in token at hand.
namespace Vontarel::Testing {

struct Answer
{
    int Status = 0;
    QNetworkReply::NetworkError Error = QNetworkReply::NoError;
    QByteArray Body;

    QJsonValue Json() const;
    QJsonObject Object() const { return Json().toObject(); }
};

class WebClient
{
public:
    explicit WebClient(DevServer& server)
        : _server(server)
    {
    }

    /// The answer of the identity server to a password grant with these form fields over the right ones.
    Answer GrantToken(const QList<std::pair<QString, QString>>& changes = {});
    /// Signs in and keeps the token for the requests below.
    void SignIn(const QString& userName = "alex.morgan@northbridge.example");

    Answer Send(const QByteArray& method, const QString& path, const QByteArray& body = {},
                const QList<std::pair<QByteArray, QByteArray>>& headers = {});
    Answer Get(const QString& path) { return Send("GET", path); }
    Answer Put(const QString& path, const QJsonValue& body);
    Answer Post(const QString& path, const QJsonValue& body);
    Answer Post(const QString& path, QHttpMultiPart* form);

    /// A record of the downloaded project, found by kind ("Worklist", "Issues") and id.
    QJsonObject Find(const QJsonObject& project, const QString& list, int id) const;

    QString Token;

private:
    Answer Finish(QNetworkReply* reply);

    DevServer& _server;
    QNetworkAccessManager _network;
};

} // namespace Vontarel::Testing
