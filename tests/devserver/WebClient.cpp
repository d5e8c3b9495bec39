/*
 * Sends requests to the development server and waits for each answer, so tests read top to bottom.
 * Requests with a raw or JSON body go through Send, multipart forms through their own Post, and
 * both end in Finish. An HTTP refusal comes back as an Answer; a reply that does not finish in
 * time throws.
 */
#include "WebClient.h"

#include "Core/Errors.h"
#include "support/Await.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace Vontarel::Testing {

QJsonValue Answer::Json() const
{
    // A JSON document has an object or array at its top, so the brackets let a bare value through
    // too: `3` is read as `[3]` and gives 3. An empty or malformed body gives an undefined value.
    const QJsonDocument document = QJsonDocument::fromJson("[" + Body + "]");
    return document.array().first();
}

Answer WebClient::GrantToken(const QList<std::pair<QString, QString>>& changes)
{
    QList<std::pair<QString, QString>> fields{
        {"client_id", "yqtkhi.zohpjp"},   {"username", "alex.morgan@northbridge.example"},
        {"password", _server.Password()}, {"grant_type", "password"},
        {"scope", "vontarelAPI"},         {"client_secret", _server.ClientSecret()},
    };
    // Replaces values by name; a name that is not among the fields above is ignored.
    for (const auto& [name, value] : changes)
        for (auto& field : fields)
            if (field.first == name)
                field.second = value;
    QByteArray form;
    for (const auto& [name, value] : fields)
        form += (form.isEmpty() ? "" : "&") + name.toUtf8() + "=" + QUrl::toPercentEncoding(value);
    return Send("POST", "connect/token", form, {{"Content-Type", "application/x-www-form-urlencoded"}});
}

void WebClient::SignIn(const QString& userName)
{
    const Answer answer = GrantToken({{"username", userName}});
    // Stored before the check, so a failed sign-in also drops the token held before.
    Token = answer.Object()["access_token"].toString();
    if (answer.Status != 200 || Token.isEmpty())
        throw Error("Cannot sign in: " + QString::fromUtf8(answer.Body));
}

Answer WebClient::Send(const QByteArray& method, const QString& path, const QByteArray& body,
                       const QList<std::pair<QByteArray, QByteArray>>& headers)
{
    QNetworkRequest request(_server.Url().resolved(QUrl(path)));
    if (!Token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + Token.toUtf8());
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Applied last, so a caller's content type replaces the JSON default, as the token form needs.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return Finish(_network.sendCustomRequest(request, method, body));
}

Answer WebClient::Put(const QString& path, const QJsonValue& body)
{
    return Send("PUT", path,
                body.isArray() ? QJsonDocument(body.toArray()).toJson() : QJsonDocument(body.toObject()).toJson());
}

Answer WebClient::Post(const QString& path, const QJsonValue& body)
{
    return Send("POST", path, QJsonDocument(body.toObject()).toJson());
}

Answer WebClient::Post(const QString& path, QHttpMultiPart* form)
{
    QNetworkRequest request(_server.Url().resolved(QUrl(path)));
    request.setRawHeader("Authorization", "Bearer " + Token.toUtf8());
    QNetworkReply* reply = _network.post(request, form);
    // The form is read while the request is being sent, so it must live as long as the reply,
    // which now deletes it.
    form->setParent(reply);
    return Finish(reply);
}

Answer WebClient::Finish(QNetworkReply* reply)
{
    if (!WaitUntil([reply] { return reply->isFinished(); }))
        throw Error("No answer from the development server.");
    // Everything is taken out of the reply before it is released. The status is 0 when no HTTP
    // answer arrived.
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(), reply->readAll()};
    reply->deleteLater();
    return answer;
}

QJsonObject WebClient::Find(const QJsonObject& project, const QString& list, int id) const
{
    for (const auto& record : project[list].toArray())
        if (record.toObject()["Id"].toInt() == id)
            return record.toObject();
    return {};
}

} // namespace Vontarel::Testing
