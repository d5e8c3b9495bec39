#pragma once
// The app's own copies of attached files. A photo or a picked picture is copied into the app's data folder the
// moment it is attached, and from then on the copy is what the form lists, the viewer shows and the upload
// sends; the files client deletes it once the server holds the content.
//
// Every copy takes a name that is free in the folder, and claims it as it is created, so that two copies never
// share a name, even when two are written at once, and no copy is ever written over another file.
#include "Core/Async.h"

#include <QByteArray>
#include <QString>

namespace Vontarel::Attachments {

struct LocalCopy
{
    QString Name; ///< the file name, unique in the folder when it was written
    QString Path; ///< the folder joined with Name
};

/// The file name part of what a picker or a camera calls a file: no folder of either platform's kind, and never
/// "." or "..". Empty when nothing is left.
QString PlainName(const QString& name);

/// `name` when no file of that name lies in `folder`; else the first free "{base}-{n}{extension}" from n = 1.
/// Only the folder counts, not the names a list shows.
QString FreeName(const QString& folder, const QString& name);

/// Writes `data` into `folder`, which must exist, under the free name for `PlainName(name)`, on a worker. Fails
/// when the name is empty or the copy cannot be written whole; nothing is left of a copy that failed. A copy shows
/// under its name only once it is whole and on the disk.
Async<LocalCopy> WriteCopyAsync(QString folder, QString name, QByteArray data);

/// The same, on the calling thread: for work that runs on a worker already.
LocalCopy WriteCopy(const QString& folder, const QString& name, const QByteArray& data);

/// The same for the content of the file `source`, which stays where it is.
Async<LocalCopy> CopyFileAsync(QString folder, QString name, QString source);

/// Deletes a local copy. A file that is already gone is not a failure; one that cannot be deleted fails.
void RemoveCopy(const QString& path);

} // namespace Vontarel::Attachments
