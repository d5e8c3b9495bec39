/*
 * Gives route handlers a decoded view of an httplib request, holds the answer they make and picks
 * the handler from a table. Segments splits and decodes the path, Router::Find tries the routes in
 * the order they were added and fills the parameters, and the handler reads those through Call.
 * The answer methods only store status, type and content, so a later answer replaces an earlier
 * one, while headers add up. Bodies that cannot be read and paths that match nothing end in a
 * thrown HttpError.
 */
#include "Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace Vontarel::DevServer {

// Only a reference is kept, so the request must outlive the call.
Call::Call(const httplib::Request& request)
    : Request(request)
{
}

int Call::IntParam(qsizetype index) const
{
    // A missing place or a text that is no number gives 0. For an "{id}" place Matches has already
    // made sure of the number.
    return Params.value(index).toInt();
}

QString Call::Header(const char* name) const
{
    return QString::fromStdString(Request.get_header_value(name));
}

QJsonValue Call::JsonBody() const
{
    QJsonParseError error{};
    // QJsonDocument reads only arrays and objects; wrapping the body lets it read any JSON value.
    const QJsonDocument document = QJsonDocument::fromJson("[" + Body() + "]", &error);
    // The count catches what the wrapping would let through: an empty body becomes "[]" with no
    // value, and "1,2" becomes an array of two.
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        throw HttpError{400, "The body is not JSON: " + error.errorString()};
    return document.array().first();
}

QJsonObject Call::ObjectBody() const
{
    const QJsonValue value = JsonBody();
    if (!value.isObject())
        throw HttpError{400, "The body must be a JSON object."};
    return value.toObject();
}

QHash<QString, QString> Call::FormBody() const
{
    QHash<QString, QString> fields;
    for (QByteArray pair : Body().split('&')) {
        if (pair.isEmpty())
            continue;
        // Must come before the percent decoding, so that an encoded plus survives: "a+b%2Bc"
        // becomes "a b+c".
        pair.replace('+', ' ');
        const qsizetype equals = pair.indexOf('=');
        const QByteArray name = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // A name without "=" gets an empty value, and of repeated names the last one wins.
        fields.insert(QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value));
    }
    return fields;
}

void Call::Json(int status, const QJsonValue& value)
{
    QByteArray text;
    if (value.isObject())
        text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    else if (value.isArray())
        text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    else {
        // A plain value is written inside an array, whose brackets are then cut off: 5 becomes
        // "[5]" and then "5".
        text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        text = text.mid(1, text.size() - 2);
    }
    Json(status, std::make_shared<const QByteArray>(std::move(text)));
}

void Call::Json(int status, std::shared_ptr<const QByteArray> text)
{
    Status = status;
    ContentType = "application/json; charset=utf-8";
    Content = std::move(text);
}

void Call::Text(int status, const QString& text, const QString& contentType)
{
    Bytes(status, text.toUtf8(), contentType);
}

void Call::Bytes(int status, QByteArray data, const QString& contentType)
{
    Status = status;
    ContentType = contentType;
    Content = std::make_shared<const QByteArray>(std::move(data));
}

void Call::Empty(int status)
{
    Status = status;
    ContentType.clear();
    Content.reset();
}

void Call::SetHeader(const QString& name, const QString& value)
{
    Headers.emplace_back(name.toStdString(), value.toStdString());
}

void Router::Add(const QString& method, const QString& pattern, Access access, std::function<void(Call&)> handle)
{
    _routes.push_back({method, pattern.split('/', Qt::SkipEmptyParts), access, std::move(handle)});
}

namespace {

bool Matches(const QStringList& pattern, const QStringList& segments, QStringList& params)
{
    // Clears what an earlier route that matched only in part has left behind.
    params.clear();
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QString& part = pattern[i];
        if (part == "**") {
            // "**" needs at least one segment; the path that ends just before it does not match.
            if (i == segments.size())
                return false;
            params.append(segments.mid(i).join('/'));
            return true;
        }
        if (i >= segments.size())
            return false;
        if (part == "{id}") {
            bool number = false;
            // A number too large for an int fails here as well, so such a path does not match the
            // route.
            segments[i].toInt(&number);
            if (!number)
                return false;
            params.append(segments[i]);
        } else if (part == "{name}") {
            params.append(segments[i]);
        } else if (part.compare(segments[i], Qt::CaseInsensitive) != 0) {
            return false;
        }
    }
    return pattern.size() == segments.size();
}

} // namespace

const Route& Router::Find(const QString& method, const QStringList& segments, QStringList& params) const
{
    bool otherMethod = false;
    for (const Route& route : _routes) {
        if (!Matches(route.Pattern, segments, params))
            continue;
        if (route.Method == method)
            return route;
        // The search goes on, since a later route may have the same path with the right method.
        otherMethod = true;
    }
    if (otherMethod)
        throw HttpError{405, "The resource does not support " + method + "."};
    throw HttpError{404, "No such resource."};
}

QStringList Segments(const QString& path)
{
    QStringList segments;
    // Decoding after the split keeps an encoded slash inside its segment: "a%2Fb/c" gives "a/b"
    // and "c".
    for (const QString& segment : path.split('/', Qt::SkipEmptyParts))
        segments.append(QUrl::fromPercentEncoding(segment.toUtf8()));
    return segments;
}

} // namespace Vontarel::DevServer
