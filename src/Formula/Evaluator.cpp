#include "Formula/Evaluator.h"

#include "Formula/Coercion.h"
#include "Formula/Functions.h"
#include "Formula/Parser.h"
#include "Formula/Unevaluable.h"

#include <cmath>

namespace Vontarel::Formula {

namespace {

double Add(double a, double b)
{
    // 0.3 - 0.2 - 0.1 is 0 to whoever reads the table, not -2.8E-17.
    const double sum = a + b;
    if ((a < 0) != (b < 0) && ApproximatelyEqual(a, -b))
        return 0;
    return Checked(sum);
}

Value Apply(Operator op, const Value& a, const Value& b)
{
    // Every operator passes on its first operand's error, else its second's. Doing so before the coercions
    // spares a throw per element when a large grid is mostly #N/A.
    if (a.IsError())
        return a;
    if (b.IsError())
        return b;
    try {
        switch (op) {
        case Operator::Add:
            return Add(ToNumber(a), ToNumber(b));
        case Operator::Subtract: {
            const double left = ToNumber(a);
            return Add(left, -ToNumber(b));
        }
        case Operator::Multiply: {
            const double left = ToNumber(a);
            return Checked(left * ToNumber(b));
        }
        case Operator::Divide: {
            const double left = ToNumber(a);
            const double right = ToNumber(b);
            if (right == 0)
                return ErrorCode::Div0;
            return Checked(left / right);
        }
        case Operator::Power: {
            const double left = ToNumber(a);
            return RaiseToPower(left, ToNumber(b));
        }
        case Operator::Concatenate: {
            QString left = ToText(a);
            return left + ToText(b);
        }
        case Operator::Equal:
            return Compare(a, b) == 0;
        case Operator::NotEqual:
            return Compare(a, b) != 0;
        case Operator::Less:
            return Compare(a, b) < 0;
        case Operator::LessEqual:
            return Compare(a, b) <= 0;
        case Operator::Greater:
            return Compare(a, b) > 0;
        case Operator::GreaterEqual:
            return Compare(a, b) >= 0;
        case Operator::Negate:
            return -ToNumber(a) + 0.0; // + 0.0 turns -0 into 0
        case Operator::Plus:
            return a;
        case Operator::Percent:
            return ToNumber(a) / 100;
        }
    } catch (const SpreadsheetError& error) {
        return error.code;
    }
    return ErrorCode::Value;
}

// The element of a grid that lines up with (row, column) of the result: a single row or column repeats, and
// places beyond a smaller grid are #N/A, as array formulas have it.
const Value& Element(const Operand& operand, int row, int column)
{
    static const Value missing = ErrorCode::NA;
    const int r = operand.rows == 1 ? 0 : row;
    const int c = operand.columns == 1 ? 0 : column;
    if (r >= operand.rows || c >= operand.columns)
        return missing;
    return operand.At(r, c);
}

} // namespace

Value Evaluator::Evaluate(const Expression& expression)
{
    Operand result = Evaluate(expression, false);
    if (!result.IsSingle())
        throw Unevaluable(Gap::Unsupported, QStringLiteral("The formula gives a range, not one value."));
    if (result.values.front().IsEmpty())
        return 0.0;
    return std::move(result.values.front());
}

Operand Evaluator::Evaluate(const Expression& expression, bool arrays)
{
    switch (expression.kind) {
    case Expression::Kind::Literal:
        return expression.literal;
    case Expression::Kind::Range:
        return Range(expression);
    case Expression::Kind::Operation:
        return Operation(expression, arrays);
    case Expression::Kind::Call:
        return Call(expression, arrays);
    }
    return Value(ErrorCode::Value);
}

Operand Evaluator::Range(const Expression& expression)
{
    CellRange range = expression.range;
    // Whole columns and rows read as far as the sheet holds cells; the rest of them is empty.
    const bool wholeColumns = range.first.row == 1 && range.last.row == CellAddress::MaxRow;
    const bool wholeRows = range.first.column == 1 && range.last.column == CellAddress::MaxColumn;
    if (wholeColumns || wholeRows) {
        const CellAddress extent = _cells.Extent();
        if (wholeColumns)
            range.last.row = std::max(1, extent.row);
        if (wholeRows)
            range.last.column = std::max(1, extent.column);
        _wholeCellsRead += range.Size();
        if (_wholeCellsRead > Bounds::MaxCellsRead)
            throw Unevaluable(Gap::TooComplex, QStringLiteral("The formula reads too many cells."));
    }
    std::vector<Value> values;
    values.reserve(std::size_t(range.Size()));
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int column = range.first.column; column <= range.last.column; ++column)
            values.push_back(_cells.Read({row, column}));
    Operand operand(range.Rows(), range.Columns(), std::move(values), true);
    if (wholeColumns || wholeRows) {
        operand.sheetRows = expression.range.Rows();
        operand.sheetColumns = expression.range.Columns();
    }
    return operand;
}

Operand Evaluator::Operation(const Expression& expression, bool arrays)
{
    const Operand left = Evaluate(expression.operands[0], arrays);
    const bool binary = expression.operands.size() == 2;
    const Operand right = binary ? Evaluate(expression.operands[1], arrays) : Operand(Value());
    if (left.IsSingle() && right.IsSingle())
        return Apply(expression.op, left.values.front(), right.values.front());
    // Outside SUMPRODUCT a range here would mean the implicit intersection with the formula's own row or column,
    // which the big spreadsheets resolve differently. We leave that to them rather than guess.
    if (!arrays)
        throw Unevaluable(Gap::Unsupported, QStringLiteral("An operator applies to a range."));
    // The cells of whole columns beyond the table would each give a result of their own, "" = "" among them.
    if (left.Unread() != 0 || right.Unread() != 0)
        throw Unevaluable(Gap::Unsupported, QStringLiteral("An operator applies to whole columns or rows."));
    const int rows = std::max(left.rows, right.rows);
    const int columns = std::max(left.columns, right.columns);
    std::vector<Value> values;
    values.reserve(std::size_t(rows) * columns);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            values.push_back(Apply(expression.op, Element(left, row, column), Element(right, row, column)));
    return {rows, columns, std::move(values), false};
}

Operand Evaluator::Call(const Expression& expression, bool arrays)
{
    Arguments arguments(*this, expression.operands, arrays || expression.function->arrays);
    try {
        return expression.function->evaluate(arguments);
    } catch (const SpreadsheetError& error) {
        return Value(error.code);
    }
}

} // namespace Vontarel::Formula
