#pragma once
// One decode of a picture file, upright whatever its orientation tag and no larger than a box: for a camera's JPEG
// the decoder scales while it reads, which takes a fraction of decoding the whole picture.
#include <QImage>
#include <QSize>
#include <QString>

namespace Vontarel::Converters {

/// The picture at `source`, upright, in its own proportions, fitted into `box` and never made larger than it is.
/// A side of the box that is 0 bounds nothing: a box 400 wide and 0 high gives the picture 400 wide and as high as
/// its proportions make it, and an empty box the whole picture. Runs where it is called: on a worker for a picture of
/// any size. Throws when the file cannot be decoded, or claims more pixels than Qt lets one image hold.
QImage DecodeScaled(const QString& source, QSize box);

} // namespace Vontarel::Converters
