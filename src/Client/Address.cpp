#include "Client/Address.h"

#include "Core/Errors.h"

#include <QStringList>

namespace Vontarel::Client::Address {
namespace {

QByteArray EncodePath(const QString& path)
{
    QByteArray encoded;
    const QStringList segments = path.split(u'/');
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString segment = QUrl::fromPercentEncoding(segments[i].toUtf8());
        if (segment == "." || segment == "..")
            throw ArgumentError("path", "A path segment may not be \".\" or \"..\".");
        if (i > 0)
            encoded += '/';
        encoded += QUrl::toPercentEncoding(segment);
    }
    return encoded;
}

QByteArray WithoutTrailingSlashes(QByteArray text)
{
    while (text.endsWith('/'))
        text.chop(1);
    return text;
}

QString WithoutLeadingSlashes(QString text)
{
    while (text.startsWith(u'/'))
        text.remove(0, 1);
    return text;
}

} // namespace

QUrl Join(const QUrl& base, const QString& path)
{
    const QUrl root = base.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    return QUrl::fromEncoded(WithoutTrailingSlashes(root.toEncoded()) + '/' + EncodePath(WithoutLeadingSlashes(path)));
}

QString Segment(QString text)
{
    return Escape(std::move(text)).replace(u'/', "%2F");
}

QString Escape(QString text)
{
    return text.replace(u'%', "%25");
}

QUrl Blob(const QUrl& container, const QString& name)
{
    QUrl address = Join(container, name);
    address.setQuery(container.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return address;
}

QString Loggable(const QUrl& address)
{
    return address.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment)
        .toString(QUrl::FullyEncoded);
}

} // namespace Vontarel::Client::Address
