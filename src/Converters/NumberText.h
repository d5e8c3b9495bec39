#pragma once

// Numbers as users type and read them, in the notation of the user's own language.
//
// Reading: a point is a decimal mark in every language, and so is the language's own mark where it has another
// (the comma of German or French, the Arabic "٫" of Persian and Arabic), so that a German's "2,5" is two and a half,
// never 25. Digits are Latin or the language's own (Persian "۰"-"۹", Arabic-Indic "٠"-"٩"). The language's group
// separator is read only where it cannot be taken for a decimal mark: a space, "’" or "٬" between groups of three
// digits anywhere ("1 234" under French), and a separator that is also a point, such as German's, only when the
// language's decimal mark follows the groups ("1.234,5" is 1234.5, "1.234" stays one and a bit). Nothing is read
// by guessing, only finite numbers count, and every text shown for a number reads back as that number.
//
// Showing: the language's digits, decimal mark and minus sign, all in one script; digits are grouped only where
// the group separator cannot be read as a decimal mark (French "1 234,5", English "1,234.5", German "1234,5").
//
// Texts that devices share, such as a table's cells, keep English rules whatever the language (Formula's
// NumberText.h); SharedNumberText turns what a user typed into that form.

#include <QString>

#include <optional>

namespace Vontarel::Converters {

/// The number in `text`, blanks around it allowed; none when it is empty or not a finite number.
std::optional<double> ParseNumber(const QString& text);

/// The shortest text that ParseNumber reads back as exactly `value`, without an exponent or group separators, in
/// the language's notation: "2,5" under German, "2.5" under English, "۲٫۵" under Persian.
QString FormatNumber(double value);

/// `value` with exactly `decimals` decimals, in the language's notation with its digits grouped where that is safe.
QString FormatGrouped(double value, int decimals);

/// `share` (0.25 for a quarter) as a percentage with two decimals and the language's percent sign.
QString FormatPercent(double share);

/// The language's decimal mark, and the zero of its digits, for an entry that completes a lone mark.
QString DecimalMark();
QChar ZeroDigit();

/// The shared English form ("1234.5") of a number typed in the language's notation; any other text unchanged, to
/// be read as it stands.
QString SharedNumberText(const QString& typed);

} // namespace Vontarel::Converters
