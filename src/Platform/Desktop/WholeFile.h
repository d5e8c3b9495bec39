#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

/// A file read whole into memory, or a failure: a read that ends before the size the file announced would hand on
/// a truncated picture or zip as if it were complete.
namespace Vontarel::Desktop {

QByteArray ReadWhole(QIODevice& device, const QString& name);
QByteArray ReadWholeFile(const QString& path);

} // namespace Vontarel::Desktop
