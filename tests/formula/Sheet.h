#pragma once

#include "Formula/Worksheet.h"

namespace Vontarel::Formula::Testing {

/// The cell that `Calculate` puts its formula in, out of the way of the cells it reads.
inline constexpr CellAddress ResultCell{1, 702}; // ZZ1

/// A worksheet from "A1=3;A2='text;A3=TRUE;A4==A1*2": numbers, texts after "'", logicals and formulas after "=";
/// any other content is entered as a table cell's text would be.
Worksheet SheetFrom(const QString& cells);

/// The formula's result in ZZ1 of a sheet with those cells, after a full calculation.
CellResult Calculate(const QString& formula, const QString& cells = {});

/// "n:3", "t:abc", "b:TRUE", "e:#N/A", or "gap" for a result that is not ours.
QString Describe(const CellResult& result);

} // namespace Vontarel::Formula::Testing
