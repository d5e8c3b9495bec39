/*
 * Shifts the wanted decimal place to the units, rounds there by the chosen mode and shifts back.
 */
#include "Formula/Rounding.h"

#include "Formula/NumberText.h"

#include <algorithm>
#include <cmath>

namespace Vontarel::Formula {

double Round(double number, int digits, RoundingMode mode)
{
    if (number == 0 || !std::isfinite(number))
        return number;
    // A double holds no power of ten above 308, so the scale stays finite.
    digits = std::clamp(digits, -308, 308);
    const double scale = std::pow(10.0, std::abs(digits));
    double scaled = digits >= 0 ? number * scale : number / scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 1e17)
        return number; // already whole at that place
    // Without this step 1.1 * 100 gives 110.00000000000001, and rounding away from zero would
    // yield 1.11.
    scaled = RoundToSignificant(scaled, 15);
    switch (mode) {
    case RoundingMode::HalfAwayFromZero:
        scaled = std::round(scaled);
        break;
    case RoundingMode::AwayFromZero:
        scaled = scaled < 0 ? std::floor(scaled) : std::ceil(scaled);
        break;
    case RoundingMode::TowardZero:
        scaled = std::trunc(scaled);
        break;
    }
    // Adding 0.0 turns a negative zero, as from -0.4 at 0 digits, into plain zero.
    return (digits >= 0 ? scaled / scale : scaled * scale) + 0.0;
}

} // namespace Vontarel::Formula
