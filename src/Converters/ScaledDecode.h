#pragma once
// One decode of a picture file, upright whatever its orientation tag and no larger than a box: for a camera's JPEG
// the decoder scales while it reads, which takes a fraction of decoding the whole picture.
#include <QImage>
#include <QSize>
#include <QString>

namespace Vontarel::Converters {

/// The picture at `source`, upright, in its own proportions, fitted into `box` and never made larger than it is.
/// Runs where it is called: on a worker for a picture of any size. Throws when the file cannot be decoded, or
/// claims more pixels than Qt lets one image hold.
QImage DecodeScaled(const QString& source, QSize box);

} // namespace Vontarel::Converters
