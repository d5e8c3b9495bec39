#pragma once

#include <QByteArray>

namespace Vontarel::Bench {

/// A photo's worth of detail, 4000 by 3000: overlapping shapes in many colours over fine grain, as a camera's JPEG
/// at quality 90.
QByteArray TwelveMegapixels();

} // namespace Vontarel::Bench
