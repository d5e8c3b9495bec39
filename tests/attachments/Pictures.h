#pragma once
// Pictures as a camera or a picker hands them over, drawn for each test: of a chosen size in pixels and in bytes,
// and with an orientation tag.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace Vontarel::Testing {

inline const QColor Left{220, 30, 30};
inline const QColor Right{30, 30, 220};

/// A JPEG of `size` whose left half is Left and right half Right, with soft shading that keeps it small.
QByteArray DrawJpeg(QSize size, int quality = 60);

/// The JPEG as a camera held sideways writes it: the EXIF orientation `orientation` (6: turn clockwise to view).
QByteArray WithOrientation(const QByteArray& jpeg, int orientation);

/// Padded after its end to exactly `size` bytes, which every decoder ignores. Fails the test when it is larger.
QByteArray PaddedTo(QByteArray picture, qint64 size);

/// Whether `colour` is close to `expected`, as a JPEG keeps a flat colour.
bool IsNear(QColor colour, QColor expected);

} // namespace Vontarel::Testing
