/*
 * Builds request bodies in memory as bytes. A multipart body grows part by part, each opened by
 * Begin, and one boundary ties the parts to the announced content type.
 */
#include "Client/HttpBodies.h"

#include <QUrl>
#include <QUuid>

namespace Vontarel::Client::HttpBodies {
namespace {

QByteArray FormEncode(const QString& text)
{
    // Blanks are exempt from escaping and replaced afterwards, when a literal plus is already
    // "%2B": "a b+c" becomes "a+b%2Bc".
    return QUrl::toPercentEncoding(text, " ").replace(' ', '+');
}

// A name or file name inside a quoted header value: quotes and line breaks would end the header.
QByteArray Quoted(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

} // namespace

QByteArray Form(const QList<std::pair<QString, QString>>& pairs)
{
    QByteArray body;
    for (const auto& [name, value] : pairs) {
        if (!body.isEmpty())
            body += '&';
        body += FormEncode(name) + '=' + FormEncode(value);
    }
    return body;
}

// A random boundary is practically certain not to occur inside a part; the contents are not
// searched for it.
Multipart::Multipart()
    : _boundary(QUuid::createUuid().toByteArray(QUuid::Id128))
{
}

// A null fileName makes a plain field.
void Multipart::Begin(const QString& name, const QString* fileName)
{
    _body += "--" + _boundary + "\r\nContent-Disposition: form-data; name=" + Quoted(name);
    if (fileName)
        _body += "; filename=" + Quoted(*fileName);
    _body += "\r\n\r\n";
}

void Multipart::AddText(const QString& name, const QString& text)
{
    Begin(name, nullptr);
    _body += text.toUtf8() + "\r\n";
}

void Multipart::AddFile(const QString& name, const QString& fileName, const QByteArray& bytes)
{
    Begin(name, &fileName);
    _body += bytes + "\r\n";
}

QByteArray Multipart::ContentType() const
{
    return "multipart/form-data; boundary=" + _boundary;
}

// Closes a copy, so parts can still be added afterwards.
QByteArray Multipart::Body() const
{
    return _body + "--" + _boundary + "--\r\n";
}

} // namespace Vontarel::Client::HttpBodies
