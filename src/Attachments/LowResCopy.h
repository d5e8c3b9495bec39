#pragma once
// The low-resolution copy of a large picture. A site's photos are uploaded over poor connections and viewed on
// small screens: a picture of more than half a megabyte first goes up as a small JPEG, upright whatever its
// orientation tag, and the full picture then names that copy.
#include "Attachments/LocalCopies.h"

#include <QSize>

#include <optional>

namespace Vontarel::Attachments {

/// Strictly more than this many bytes, and a picture by its name: the file gets a copy.
inline constexpr qint64 LowResThreshold = 500'000;
/// The copy fits in this box, and is never made larger than the picture.
inline constexpr QSize LowResBox{600, 2000};
inline constexpr int LowResQuality = 80;

bool NeedsLowResCopy(bool isImage, qint64 size);

/// The copy's file name: the base name of `path`, "_v2", then the extension of `path`, which stays whatever the
/// content (a copy of plan.png is plan_v2.png, and a JPEG).
QString LowResName(const QString& path);

/// Decodes the picture at `source` upright and scaled into the box in one pass, and writes it as a JPEG into
/// `folder`, on a worker. Its Name is LowResName(source) and its Path a free one beside it that never replaces
/// another file. None, logged "Error creating thumbnail file.", when the picture is empty, cannot be decoded,
/// is too large to decode or cannot be written; nothing is left behind then.
Async<std::optional<LocalCopy>> MakeLowResCopyAsync(QString source, QString folder);

} // namespace Vontarel::Attachments
