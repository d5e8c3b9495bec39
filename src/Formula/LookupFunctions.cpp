// VLOOKUP, HLOOKUP, MATCH and INDEX over a range of cells.

#include "Formula/Coercion.h"
#include "Formula/Criteria.h"
#include "Formula/Functions.h"
#include "Formula/Unevaluable.h"

#include <array>

namespace Vontarel::Formula {

namespace {

bool SameKind(const Value& a, const Value& b)
{
    return (a.IsNumber() && b.IsNumber()) || (a.IsText() && b.IsText()) || (a.IsLogical() && b.IsLogical());
}

bool ExactlyEqual(const Value& wanted, const Value& cell)
{
    if (wanted.IsText() && cell.IsText())
        return MatchesWildcards(wanted.Text(), cell.Text());
    return SameKind(wanted, cell) && Compare(wanted, cell) == 0;
}

// The position of `wanted` among `count` cells: exact (0), or in a sorted list the last one not above it (1) or,
// in a list sorted downwards, the last one not below it (-1). Cells of another kind are passed over.
int Find(const Value& wanted, int count, const auto& cellAt, int mode)
{
    if (wanted.IsError())
        throw SpreadsheetError{wanted.Error()};
    int found = -1;
    for (int at = 0; at < count; ++at) {
        const Value& cell = cellAt(at);
        if (mode == 0) {
            if (ExactlyEqual(wanted, cell))
                return at;
            continue;
        }
        if (!SameKind(wanted, cell))
            continue;
        const int order = Compare(cell, wanted);
        if (mode > 0 ? order > 0 : order < 0)
            break;
        found = at;
    }
    if (found < 0)
        throw SpreadsheetError{ErrorCode::NA};
    return found;
}

template <bool vertical>
Operand Lookup(Arguments& arguments)
{
    const Value wanted = arguments.Scalar(0);
    const Operand table = arguments.Get(1);
    const int index = arguments.Integer(2);
    const bool sorted = arguments.Logical(3, true);
    if (index < 1)
        throw SpreadsheetError{ErrorCode::Value};
    if (index > (vertical ? table.columns : table.rows))
        throw SpreadsheetError{ErrorCode::Ref};
    const int count = vertical ? table.rows : table.columns;
    const int at = Find(
        wanted, count, [&](int i) -> const Value& { return vertical ? table.At(i, 0) : table.At(0, i); },
        sorted ? 1 : 0);
    Value result = vertical ? table.At(at, index - 1) : table.At(index - 1, at);
    return result.IsEmpty() ? Value(0.0) : result;
}

Operand Match(Arguments& arguments)
{
    const Value wanted = arguments.Scalar(0);
    const Operand list = arguments.Get(1);
    const int mode = arguments.Integer(2, 1);
    if (list.rows != 1 && list.columns != 1)
        throw SpreadsheetError{ErrorCode::NA};
    const int at = Find(
        wanted, int(list.values.size()), [&](int i) -> const Value& { return list.values[std::size_t(i)]; },
        mode > 0   ? 1
        : mode < 0 ? -1
                   : 0);
    return double(at + 1);
}

// A cell of the range, or with 0 for the row or column the whole column or row: SUM(INDEX(A1:C9,0,2)).
Operand Index(Arguments& arguments)
{
    const Operand range = arguments.Get(0);
    // Whole columns or rows take their shape from the sheet, not from the part of them the table fills.
    const int shapeRows = std::max(range.rows, range.sheetRows);
    const int shapeColumns = std::max(range.columns, range.sheetColumns);
    int row = arguments.Integer(1);
    int column = arguments.Integer(2, 0);
    if (!arguments.IsGiven(2) && shapeRows == 1 && arguments.Count() == 2) {
        column = row;
        row = shapeColumns == 1 ? row : 1;
    } else if (!arguments.IsGiven(2) && shapeColumns == 1) {
        column = 1;
    }
    if (row < 0 || column < 0)
        throw SpreadsheetError{ErrorCode::Value};
    if (row > shapeRows || column > shapeColumns)
        throw SpreadsheetError{ErrorCode::Ref};
    // A cell of whole columns or rows beyond the table is an empty one.
    if (row > range.rows || column > range.columns) {
        if (row == 0 || column == 0)
            throw Unevaluable(Gap::Unsupported, QStringLiteral("INDEX gives a whole column or row beyond the table."));
        return Operand(1, 1, {Value()}, true);
    }
    const int firstRow = row == 0 ? 0 : row - 1;
    const int rows = row == 0 ? range.rows : 1;
    const int firstColumn = column == 0 ? 0 : column - 1;
    const int columns = column == 0 ? range.columns : 1;
    std::vector<Value> values;
    for (int r = firstRow; r < firstRow + rows; ++r)
        for (int c = firstColumn; c < firstColumn + columns; ++c)
            values.push_back(range.At(r, c));
    Operand picked(rows, columns, std::move(values), range.reference);
    if (range.sheetRows != 0) {
        picked.sheetRows = row == 0 ? range.sheetRows : 1;
        picked.sheetColumns = column == 0 ? range.sheetColumns : 1;
    }
    return picked;
}

const std::array functions = {
    Function{u"VLOOKUP", 3, 4, Lookup<true>},
    Function{u"HLOOKUP", 3, 4, Lookup<false>},
    Function{u"MATCH", 2, 3, Match},
    Function{u"INDEX", 2, 3, Index},
};

} // namespace

std::span<const Function> LookupFunctions()
{
    return functions;
}

} // namespace Vontarel::Formula
