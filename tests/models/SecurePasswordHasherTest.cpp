/*
 * Checks how password hashes are made, recognised and verified. A hash is one string made of a
 * prefix, the iteration count and a Base64 block with salt and key, so verifying needs nothing but
 * the password and that string. Failures come in three kinds: a wrong password gives false, a
 * string without the prefix raises one error, and a string with the prefix but damaged contents
 * raises another.
 */
#include "Models/SecurePasswordHasher.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {

using Security::SecurePasswordHasher;

// Made elsewhere, with the salt 00 01 ... 0f, so that they check the derivation and not only a round trip.
const QString ThousandIterations = "$VURURE$V1$1000$AAECAwQFBgcICQoLDA0OD47ak7ck8Ob0BJ1qSdX0NexENNNY";
// With a count of 1, the lowest that is accepted, this also covers the empty password.
const QString EmptyPasswordOneIteration = "$VURURE$V1$1$AAECAwQFBgcICQoLDA0OD8f0OU2VdK4pvA5Sa8ECohOttKou";

TEST(SecurePasswordHasher, HashesWithAFreshSalt)
{
    const QString first = SecurePasswordHasher::Hash("correct horse");
    const QString second = SecurePasswordHasher::Hash("correct horse");
    // The same password gives different strings because of the salt, so two hashes cannot be
    // compared with each other, only verified.
    EXPECT_NE(first, second);
    // 11 for the prefix, 5 for the count, 1 for the "$", 48 for 36 bytes in Base64.
    EXPECT_EQ(first.size(), 65);
    // Without a second argument the count is 10000, whose five digits are part of the length
    // above.
    EXPECT_TRUE(first.startsWith("$VURURE$V1$10000$"));
    for (const QString& hash : {first, second}) {
        EXPECT_TRUE(SecurePasswordHasher::Verify("correct horse", hash));
        EXPECT_FALSE(SecurePasswordHasher::Verify("correct horsE", hash));
        EXPECT_FALSE(SecurePasswordHasher::Verify("", hash));
    }
    const QString empty = SecurePasswordHasher::Hash("", 3);
    EXPECT_TRUE(empty.startsWith("$VURURE$V1$3$"));
    EXPECT_TRUE(SecurePasswordHasher::Verify("", empty));
    EXPECT_THROW(SecurePasswordHasher::Hash("x", 0), ArgumentError);
}

TEST(SecurePasswordHasher, VerifiesWithTheCountInTheString)
{
    EXPECT_TRUE(SecurePasswordHasher::Verify("Pa$$w0rd é", ThousandIterations));
    EXPECT_FALSE(SecurePasswordHasher::Verify("Pa$$w0rd e", ThousandIterations));
    // Salt and key are unchanged, but 999 rounds derive another key. The result is false and not
    // an error, as the string is still well formed.
    EXPECT_FALSE(SecurePasswordHasher::Verify("Pa$$w0rd é", QString(ThousandIterations).replace("$1000$", "$999$")));
    EXPECT_TRUE(SecurePasswordHasher::Verify("", EmptyPasswordOneIteration));
    // Bytes after the key are not part of it.
    EXPECT_TRUE(SecurePasswordHasher::Verify("", EmptyPasswordOneIteration + "AAAA"));
}

TEST(SecurePasswordHasher, TellsSupportedStrings)
{
    EXPECT_TRUE(SecurePasswordHasher::IsHashSupported(ThousandIterations));
    // The prefix is looked for anywhere in the text, so a supported string may still be refused as
    // malformed by Verify.
    EXPECT_TRUE(SecurePasswordHasher::IsHashSupported("older text $VURURE$V1$ and more"));
    EXPECT_FALSE(SecurePasswordHasher::IsHashSupported("$VURURE$V2$1000$AAAA"));
    EXPECT_FALSE(SecurePasswordHasher::IsHashSupported(""));
    // The error is caught by hand because its message is checked, which EXPECT_THROW cannot do.
    try {
        SecurePasswordHasher::Verify("x", "$2a$10$abcdefghijklmnopqrstuv");
        FAIL() << "no error";
    } catch (const Security::UnsupportedHashError& error) {
        EXPECT_EQ(error.Message(), "The hashtype is not supported");
    }
}

TEST(SecurePasswordHasher, RefusesDamagedStrings)
{
    // The row that ends in "NexE" has 44 Base64 characters, which make 33 bytes where 36 are
    // needed. The last row is intact apart from the text in front, so the prefix must stand at the
    // very start.
    const QString cases[] = {
        "$VURURE$V1$",
        "$VURURE$V1$1000",
        "$VURURE$V1$ten$AAECAwQFBgcICQoLDA0OD47ak7ck8Ob0BJ1qSdX0NexENNNY",
        "$VURURE$V1$0$AAECAwQFBgcICQoLDA0OD47ak7ck8Ob0BJ1qSdX0NexENNNY",
        "$VURURE$V1$-5$AAECAwQFBgcICQoLDA0OD47ak7ck8Ob0BJ1qSdX0NexENNNY",
        "$VURURE$V1$1000$not base64!",
        "$VURURE$V1$1000$AAECAwQFBgcICQoLDA0OD47ak7ck8Ob0BJ1qSdX0NexE",
        "$VURURE$V1$1000$",
        "prefix $VURURE$V1$1000$AAECAwQFBgcICQoLDA0OD47ak7ck8Ob0BJ1qSdX0NexENNNY",
    };
    for (const QString& hash : cases)
        EXPECT_THROW(SecurePasswordHasher::Verify("Pa$$w0rd é", hash), Security::MalformedHashError)
            << hash.toStdString();
}

} // namespace Vontarel::Testing
