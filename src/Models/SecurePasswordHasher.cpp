/*
 * Turns a password into a storable hash string and checks a password against such a string. Hash
 * and Verify both go through DeriveKey, so the same password, salt and count give the same key.
 * Verify takes salt and count from the stored string, never from the defaults.
 */
#include "Models/SecurePasswordHasher.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace Vontarel::Security {
namespace {

const QString Prefix = QStringLiteral("$VURURE$V1$");

// Strings already stored stop verifying if the digest, the UTF-8 encoding or the key length
// changes here.
QByteArray DeriveKey(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha1, password.toUtf8(), salt, iterations,
                                              SecurePasswordHasher::HashSize);
}

} // namespace

QString SecurePasswordHasher::Hash(const QString& password, int iterations)
{
    if (iterations < 1)
        throw ArgumentError("iterations", "A hash needs at least one iteration.");
    // The bytes start uninitialized because the next line overwrites them all.
    QByteArray salt(SaltSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray saltAndKey = salt + DeriveKey(password, salt, iterations);
    // 16 salt bytes and 20 key bytes make 36, which is 48 Base64 characters without padding.
    return Prefix + QString::number(iterations) + u'$' + QString::fromLatin1(saltAndKey.toBase64());
}

bool SecurePasswordHasher::IsHashSupported(const QString& hashString)
{
    return hashString.contains(Prefix);
}

bool SecurePasswordHasher::Verify(const QString& password, const QString& hashedPassword)
{
    if (!IsHashSupported(hashedPassword))
        throw UnsupportedHashError("The hashtype is not supported");

    // The prefix holds '$' itself, so it goes before the split: "$VURURE$V1$10000$abc" leaves
    // "10000" and "abc".
    const QStringList parts = QString(hashedPassword).remove(Prefix).split(u'$');
    bool isNumber = false;
    const int iterations = parts.at(0).toInt(&isNumber);
    if (!isNumber || iterations < 1 || parts.size() < 2)
        throw MalformedHashError("The hash string has no valid iteration count.");
    const auto base64 = QByteArray::fromBase64Encoding(parts.at(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& decoded = base64.decoded;
    // The reads below need 36 decoded bytes.
    if (!base64 || decoded.size() < SaltSize + HashSize)
        throw MalformedHashError("The hash string holds no valid salt and key.");

    const QByteArray key = DeriveKey(password, decoded.first(SaltSize), iterations);
    // Every byte is compared, so that the time taken tells nothing about where the first difference lies.
    int difference = 0;
    for (int i = 0; i < HashSize; ++i)
        difference |= key.at(i) ^ decoded.at(SaltSize + i);
    return difference == 0;
}

} // namespace Vontarel::Security
