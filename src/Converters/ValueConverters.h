#pragma once

// How plain values show: counts of unsynced changes, table cell texts, whether a text enables a button, and a
// file path as an image source.

#include <QString>
#include <QUrl>

namespace Vontarel::Converters {

/// "Unsynced Change" for 1, "Unsynced Changes" for more, nothing for none.
QString UnsyncedCountToText(int count);
bool UnsyncedCountToBool(int count);

/// A text cell's value, held in the shared English form: a number in the user's notation with at most three
/// decimals and its thousands grouped where that is safe ("1,234.5", "1 234,5", "1234,5"), any other text as it
/// stands, and "----" for none.
QString TextCellToFormat(const QString& value);

/// Whether the text holds anything but white space.
bool TextToEnabled(const QString& text);

/// The image source for a local file, decoded at the size it is shown; an empty path gives no source.
QUrl ImagePathToImageSource(const QString& path);

} // namespace Vontarel::Converters
