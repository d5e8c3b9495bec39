#pragma once

#include "Formula/Expression.h"
#include "Formula/Operand.h"

namespace Vontarel::Formula {

/// Where an evaluation reads its cells. A cell without a result of ours throws `Unevaluable`.
class CellReader
{
public:
    virtual ~CellReader() = default;
    virtual Value Read(CellAddress cell) const = 0;
    /// The last row and the last column that hold a cell; 0 for a sheet without cells.
    virtual CellAddress Extent() const = 0;
};

/// Evaluates a parsed formula. Spreadsheet errors are values of the result; `Unevaluable` leaves it.
class Evaluator
{
public:
    explicit Evaluator(const CellReader& cells)
        : _cells(cells)
    {
    }

    /// The formula's one value, as a cell shows it: a reference to an empty cell gives 0.
    Value Evaluate(const Expression& expression);

    /// The operand of a part of the formula: a value or a grid.
    Operand Evaluate(const Expression& expression, bool arrays);

private:
    Operand Range(const Expression& expression);
    Operand Operation(const Expression& expression, bool arrays);
    Operand Call(const Expression& expression, bool arrays);

    const CellReader& _cells;
    qint64 _wholeCellsRead = 0; // by whole columns and rows, which the parser cannot count
};

} // namespace Vontarel::Formula
