#pragma once

#include <QString>
#include <QUrl>

/// Request addresses. Ids and blob names that came from outside end up in paths, so each segment is
/// percent-encoded on its own and "." and ".." are refused: neither may move a request to another resource.
namespace Vontarel::Client::Address {

/// `base` followed by `path`, with exactly one slash between them; the path's slashes, a trailing one included,
/// separate its segments. Throws ArgumentError for a segment that is "." or "..".
QUrl Join(const QUrl& base, const QString& path);

/// A text from outside, such as a user id, as one segment of a path given to Join, whatever it holds.
QString Segment(QString text);

/// A text from outside whose slashes separate segments, such as a blob's full name, for a path given to Join.
QString Escape(QString text);

/// A blob inside the container of a signed address: its name becomes part of the path, the signature stays.
QUrl Blob(const QUrl& container, const QString& name);

/// The address as it may be logged: no query (a signature lives there), no user information, no fragment.
QString Loggable(const QUrl& address);

} // namespace Vontarel::Client::Address
