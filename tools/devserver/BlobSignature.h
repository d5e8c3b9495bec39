#pragma once

#include <QString>
#include <QUrlQuery>

/// Signed container addresses, in the manner of a shared-access signature: the query names the permissions
/// ("sp"), the expiry ("se", UTC) and carries an HMAC-SHA256 of container, permissions and expiry ("sig") under
/// the server's blob key. Whoever holds the address may do what it permits until it expires, and nothing else.
namespace Vontarel::DevServer::BlobSignature {

/// The query of an address for `container` with `permissions` ("r", or "cw"), valid `lifetime` seconds.
QString Sign(const QString& key, const QString& container, const QString& permissions, int lifetime);

/// Whether the query permits `permission` on `container` now; otherwise why not.
std::optional<QString> Refusal(const QString& key, const QString& container, const QUrlQuery& query, QChar permission);

} // namespace Vontarel::DevServer::BlobSignature
