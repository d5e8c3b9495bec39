#pragma once

// Numbers as users type and read them. There is one set of rules whatever the machine's language: English, a
// point for decimals and no group separators, so "12,5" is not a number rather than 125. Only finite numbers
// count, and the text shown for a number reads back as the same number.

#include <QString>

#include <optional>

namespace Vontarel::Converters {

/// The number in `text`, blanks around it allowed; none when it is empty or not a finite number.
std::optional<double> ParseNumber(const QString& text);

/// The shortest text that ParseNumber reads back as exactly `value`, without an exponent.
QString FormatNumber(double value);

/// Whether `text` could still become a number as the user goes on typing: "-", ".", "-0.".
bool IsStartOfNumber(const QString& text);

} // namespace Vontarel::Converters
