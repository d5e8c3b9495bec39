#pragma once

// Numbers as users type and read them, in the decimal mark of the user's own language: a point everywhere, and
// also the comma where the language writes a decimal comma, so that a German's "2,5" is two and a half, never 25.
// A point stays a decimal point in every language, so no group separators are read ("1.234" is one and a bit
// under German too, "1 234" is no number under French), and nothing is read by guessing. Only finite numbers
// count, and the text shown for a number reads back as the same number.
//
// Texts that devices share, such as a table's cells, keep English rules whatever the language (Formula's
// NumberText.h); SharedNumberText turns what a user typed into that form.

#include <QString>

#include <optional>

namespace Vontarel::Converters {

/// The number in `text`, blanks around it allowed; none when it is empty or not a finite number.
std::optional<double> ParseNumber(const QString& text);

/// The shortest text that ParseNumber reads back as exactly `value`, without an exponent, in the language's
/// decimal mark: "2,5" under German, "2.5" under English.
QString FormatNumber(double value);

/// `typed` with its decimal comma made a point when it is a number written in the language's decimal comma;
/// any other text unchanged, to be read as it stands.
QString SharedNumberText(const QString& typed);

} // namespace Vontarel::Converters
