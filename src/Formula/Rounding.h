#pragma once

namespace Vontarel::Formula {

enum class RoundingMode { HalfAwayFromZero, AwayFromZero, TowardZero };

/// The number rounded to `digits` decimals (tens, hundreds... when negative). The scaled number is first taken to
/// 15 significant digits, so that 2.675, stored as 2.67499999..., rounds to 2.68 as it is written.
double Round(double number, int digits, RoundingMode mode);

} // namespace Vontarel::Formula
