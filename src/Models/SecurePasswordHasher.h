#pragma once

#include "Core/Errors.h"

#include <QString>

/// Salted password hashes that describe themselves: "$VURURE$V1$<iterations>$<Base64 of salt and key>", the key
/// derived by PBKDF2 over HMAC-SHA1. The iteration count travels in the string, so hashes made with another count
/// still verify after the default changes.
namespace Vontarel::Security {

/// The text is not a hash string of this kind.
class UnsupportedHashError : public Error
{
public:
    using Error::Error;
};

/// The text carries the prefix, but what follows it is not a count and a Base64 salt and key.
class MalformedHashError : public Error
{
public:
    using Error::Error;
};

class SecurePasswordHasher
{
public:
    static constexpr int SaltSize = 16;
    static constexpr int HashSize = 20;
    static constexpr int DefaultIterations = 10000;

    SecurePasswordHasher() = delete;

    /// A fresh random salt each time, so hashing a password twice gives two different strings.
    static QString Hash(const QString& password, int iterations);
    static QString Hash(const QString& password) { return Hash(password, DefaultIterations); }

    /// Whether the text holds the prefix anywhere.
    static bool IsHashSupported(const QString& hashString);

    /// Whether the password is the one hashed. Throws UnsupportedHashError for a string of another kind and
    /// MalformedHashError for one that is damaged.
    static bool Verify(const QString& password, const QString& hashedPassword);
};

} // namespace Vontarel::Security
