#pragma once

#include "Formula/Expression.h"

namespace Vontarel::Formula {

/// The bounds of what a formula may ask. A task table is a small grid, so these are far beyond what its formulas
/// need, and low enough that a corrupt or hostile formula can neither exhaust the stack nor stall the device.
struct Bounds
{
    static constexpr qsizetype MaxLength = 8'192;   // characters, the most an xlsx cell holds
    static constexpr int MaxDepth = 200;            // tree levels: nesting, and chains like A1+A2+...+A200
    static constexpr qint64 MaxCellsRead = 100'000; // cells in all the ranges of one formula
};

/// Parses a formula, with or without its leading "=", in the xlsx dialect: English names in any case, "," between
/// arguments, `$` references, ranges and spreadsheet precedence. Throws `Unevaluable` for anything we cannot
/// evaluate.
Expression ParseFormula(QStringView formula);

} // namespace Vontarel::Formula
