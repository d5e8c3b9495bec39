#pragma once

#include "Formula/Value.h"

namespace Vontarel::Formula {

/// TEXT's number formats: "0", "0.00", "#,##0.0", "0%", "0.00E+00", "General", quoted and escaped literals, and
/// sections for positive;negative;zero;text. Dates, times, fractions, colours and conditions are not ours: they
/// throw `Unevaluable`, so the cell keeps the text the server computed.
QString FormatWithPattern(const Value& value, QStringView pattern);

} // namespace Vontarel::Formula
