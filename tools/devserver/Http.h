#pragma once

#include <httplib.h>

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

/// One request as the routes see it, the answer they give, and the table that picks a route by method and path.
/// Routes answer through `Call` and refuse by throwing `HttpError`; the server sends the answer afterwards, so
/// that a fault can still cut it short.
namespace Vontarel::DevServer {

struct HttpError
{
    int Status;
    QString Message;
    /// For 401: the challenge that tells the client what was wrong with its token.
    QString Challenge = {};
};

class Call
{
public:
    explicit Call(const httplib::Request& request);

    const httplib::Request& Request;
    /// The values of the route's "{id}" and "{name}" places, and the rest that "**" matched, in order.
    QStringList Params;
    /// The signed-in user of a route that needs a bearer token.
    const QJsonObject* User = nullptr;

    int IntParam(qsizetype index) const;
    QString Header(const char* name) const;
    QByteArray Body() const { return QByteArray::fromStdString(Request.body); }
    /// The body as JSON; a body that is not JSON is refused with 400.
    QJsonValue JsonBody() const;
    QJsonObject ObjectBody() const;
    /// The fields of a URL-encoded form body, where "+" stands for a blank.
    QHash<QString, QString> FormBody() const;

    void Json(int status, const QJsonValue& value);
    /// An answer made once and shared, such as a whole project.
    void Json(int status, std::shared_ptr<const QByteArray> text);
    void Text(int status, const QString& text, const QString& contentType = "text/plain; charset=utf-8");
    void Bytes(int status, QByteArray data, const QString& contentType);
    void Empty(int status);
    void SetHeader(const QString& name, const QString& value);

    int Status = 200;
    QString ContentType;
    std::shared_ptr<const QByteArray> Content;
    std::vector<std::pair<std::string, std::string>> Headers;
};

enum class Access {
    Anyone,  ///< the route checks what it needs itself
    Bearer,  ///< a valid, unexpired token of an active user
    Control, ///< the development routes under "/_dev/"
};

struct Route
{
    QString Method;
    QStringList Pattern;
    Access Access;
    std::function<void(Call&)> Handle;
};

class Router
{
public:
    /// `pattern` is a path like "api/tasks/UpdateTask/{id}": "{id}" matches a number, "{name}" any one
    /// segment, and a trailing "**" the rest. Literal segments match without regard to case.
    void Add(const QString& method, const QString& pattern, Access access, std::function<void(Call&)> handle);
    /// The route for the request; throws 404 for an unknown path and 405 for a known path with another method.
    const Route& Find(const QString& method, const QStringList& segments, QStringList& params) const;

private:
    std::vector<Route> _routes;
};

/// The path's segments without empty ones, decoded.
QStringList Segments(const QString& path);

} // namespace Vontarel::DevServer
