#pragma once

#include "support/OutsidePeer.h"

#include <QUrl>

namespace Vontarel::Testing {

/// A blob storage server under an account with a key made up for the run. It hands out signed container
/// addresses, signed with that key as the service would sign them, and reads blobs back for a test.
class BlobStore : public OutsidePeer
{
public:
    BlobStore();

    /// The container, which is created when needed, signed for `permissions` ("rcw" to write, "r" to read) for
    /// an hour.
    QUrl SignedContainer(const QString& container, const QString& permissions);

    /// The blob's content; none when it does not exist.
    std::optional<QByteArray> Read(const QString& container, const QString& name);
    /// Whether the signed address reaches the blob: what a test checks of a signature.
    int Status(const QUrl& address);

private:
    QByteArray Sign(const QString& text) const;
    void CreateContainer(const QString& container);

    QString _account;
    QByteArray _key;
    int _port = 0;
    QStringList _containers;
};

} // namespace Vontarel::Testing
