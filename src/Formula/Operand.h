#pragma once

#include "Formula/Value.h"

#include <concepts>
#include <vector>

namespace Vontarel::Formula {

/// What an expression gives: one value, or a grid of them. A grid read from cells is a reference, and functions
/// treat those apart from values written into the formula: SUM skips a text cell but adds the literal "3".
struct Operand
{
    template <typename T>
        requires std::constructible_from<Value, T>
    Operand(T&& value)
        : values{Value(std::forward<T>(value))}
    {
    }
    Operand(int rows, int columns, std::vector<Value> grid, bool isReference)
        : values(std::move(grid))
        , rows(rows)
        , columns(columns)
        , reference(isReference)
    {
    }

    std::vector<Value> values; // row by row
    int rows = 1;
    int columns = 1;
    bool reference = false;
    /// Whole columns or rows, read only as far as the sheet holds cells: their size on the sheet, whose cells
    /// beyond the ones read are all empty. 0 for any other operand.
    int sheetRows = 0;
    int sheetColumns = 0;

    /// One value: whole columns or rows never are, however little of them the table fills.
    bool IsSingle() const { return rows == 1 && columns == 1 && Unread() == 0; }
    /// The empty cells of whole columns or rows that were not read.
    qint64 Unread() const { return sheetRows == 0 ? 0 : qint64(sheetRows) * sheetColumns - qint64(rows) * columns; }
    const Value& At(int row, int column) const { return values[std::size_t(row) * columns + column]; }
};

/// A spreadsheet error raised inside an operation; the call that raised it gives it as its value.
struct SpreadsheetError
{
    ErrorCode code;
};

} // namespace Vontarel::Formula
