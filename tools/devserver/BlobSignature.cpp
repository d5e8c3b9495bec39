/*
 * Issues and checks signed container addresses without keeping a record of them. Sign puts the
 * permissions and expiry into the query beside a digest of them, and Refusal computes that digest
 * again from the query it receives. Both go through Digest, so its message format can only change
 * for both at once, and addresses already handed out then stop matching.
 */
#include "BlobSignature.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>

namespace Vontarel::DevServer::BlobSignature {

namespace {

QByteArray Digest(const QString& key, const QString& container, const QString& permissions, const QString& expiry)
{
    // The line breaks keep the fields apart: without them "ab" + "c" and "a" + "bc" would give the
    // same message.
    const QByteArray message = (container + '\n' + permissions + '\n' + expiry).toUtf8();
    return QMessageAuthenticationCode::hash(message, key.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

QString Sign(const QString& key, const QString& container, const QString& permissions, int lifetime)
{
    const QString expiry = QDateTime::currentDateTimeUtc().addSecs(lifetime).toString(Qt::ISODate);
    QUrlQuery query;
    // "sv" and "sr" are outside the digest, and Refusal does not read them.
    query.addQueryItem("sv", "2021-08-06");
    query.addQueryItem("sr", "c");
    query.addQueryItem("sp", permissions);
    query.addQueryItem("se", expiry);
    query.addQueryItem("sig", QString::fromLatin1(Digest(key, container, permissions, expiry)));
    return query.toString(QUrl::FullyEncoded);
}

std::optional<QString> Refusal(const QString& key, const QString& container, const QUrlQuery& query, QChar permission)
{
    const QString permissions = query.queryItemValue("sp", QUrl::FullyDecoded);
    const QString expiry = query.queryItemValue("se", QUrl::FullyDecoded);
    const QByteArray signature = query.queryItemValue("sig", QUrl::FullyDecoded).toLatin1();
    const QByteArray expected = Digest(key, container, permissions, expiry);
    // Compared in full whatever the first difference, so that the time taken tells nothing.
    int difference = signature.size() == expected.size() ? 0 : 1;
    for (qsizetype i = 0; i < std::min(signature.size(), expected.size()); ++i)
        difference |= signature[i] ^ expected[i];
    // The signature is judged first, because until it matches the expiry and permissions are
    // merely what the caller sent.
    if (difference != 0)
        return "The signature does not match.";
    const QDateTime until = QDateTime::fromString(expiry, Qt::ISODate);
    // An address ends at its expiry second, not after it; an unreadable date counts as expired.
    if (!until.isValid() || until <= QDateTime::currentDateTimeUtc())
        return "The signed address has expired.";
    if (!permissions.contains(permission))
        return "The signed address does not permit this.";
    return std::nullopt;
}

} // namespace Vontarel::DevServer::BlobSignature
