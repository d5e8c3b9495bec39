#pragma once

#include "Formula/Value.h"

#include <QString>

#include <optional>

namespace Vontarel::Formula {

// Cells read and write numbers by English rules on every device, whatever the user's language: a table filled in
// on one tablet must give the same totals on another, and the server keeps the texts.

/// Reads "12.5", "-3", "1,234.5" or "1.5e3". A comma groups only exactly three digits ("12,5" is no number, never
/// 125); white space around the number is allowed, nothing else.
std::optional<double> ParseNumber(QStringView text);

/// The general format with up to 15 significant digits and "." as decimal point: 1851.75, 0.3 for 0.1+0.2, 12 for
/// a whole number, 1E+20 and 1E-12 beyond fifteen places.
QString FormatNumber(double number);

/// The number rounded to 15 significant digits, as spreadsheets keep their results.
double RoundToSignificant(double number, int digits = 15);

/// The text a table stores for a result: numbers as above, texts unchanged, "TRUE" or "FALSE", an error's code.
QString ValueText(const Value& value);

/// What a typed cell text enters: a number when it reads as one, otherwise the text; a blank cell is empty.
Value ValueFromCellText(const QString& text);

} // namespace Vontarel::Formula
