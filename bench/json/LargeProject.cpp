/*
 * Signs in to a development server for a bearer token, lists the projects with it, and returns the
 * body of the first one listed. That body is handed back unparsed, so a caller can time its own
 * parse of the bytes. Each call makes its own server object, which lasts only until the return,
 * and a refused step ends in a std::runtime_error.
 */
#include "LargeProject.h"

#include "support/DevServer.h"
#include "support/PlainHttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <stdexcept>

namespace Vontarel::Bench {
namespace {

// The account that owns the generated projects.
constexpr const char* Owner = "alex.morgan@northbridge.example";

QByteArray Get(const Testing::DevServer& server, const QByteArray& target, const QByteArray& token)
{
    const Testing::PlainAnswer answer
        = Testing::SendPlain(server.Url().port(), "GET", target, {{"Authorization", "Bearer " + token}});
    if (answer.Status != 200 || !answer.Whole)
        throw std::runtime_error("The development server did not answer " + target.toStdString());
    return answer.Body;
}

} // namespace

QByteArray LargeProjectJson()
{
    const Testing::DevServer server("large");
    // The form's own separators are & and =, so a value holding either would break it up; encoded,
    // the @ of the user name goes out as %40.
    const auto encode = [](const QString& text) { return QUrl::toPercentEncoding(text); };
    const QByteArray form = "client_id=yqtkhi.zohpjp&username=" + encode(Owner)
                            + "&password=" + encode(server.Password())
                            + "&grant_type=password&scope=vontarelAPI&client_secret=" + encode(server.ClientSecret());
    const Testing::PlainAnswer signIn = Testing::SendPlain(
        server.Url().port(), "POST", "/connect/token", {{"Content-Type", "application/x-www-form-urlencoded"}}, form);
    // A body that is not JSON yields an empty token here rather than an error, which the check
    // below turns into a throw.
    const QByteArray token = QJsonDocument::fromJson(signIn.Body)["access_token"].toString().toUtf8();
    if (signIn.Status != 200 || token.isEmpty())
        throw std::runtime_error("Cannot sign in at the development server.");

    const QJsonArray projects = QJsonDocument::fromJson(Get(server, "/api/projects/SummaryList", token)).array();
    // An answer that is not a JSON array also reads as empty and stops here.
    if (projects.isEmpty())
        throw std::runtime_error("The development server holds no project.");
    return Get(server, "/api/projects/" + QByteArray::number(projects.first()["Id"].toInt()), token);
}

} // namespace Vontarel::Bench
