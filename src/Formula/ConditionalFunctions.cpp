// SUMIF, COUNTIF and AVERAGEIF: the cells of a range that meet a criterion, and the cells beside them.

#include "Formula/Criteria.h"
#include "Formula/Functions.h"
#include "Formula/Unevaluable.h"

#include <array>

namespace Vontarel::Formula {

namespace {

struct Selection
{
    double sum = 0;
    double count = 0;
};

// The cells to add lie in a range of the criteria range's shape, starting where the third argument starts.
Selection Select(Arguments& arguments, bool sumNumbers)
{
    const Operand range = arguments.Get(0);
    const Criterion criterion(arguments.Scalar(1));
    const bool separate = arguments.IsGiven(2);
    const Operand values = separate ? arguments.Get(2) : range;
    if (!range.reference || (separate && !values.reference))
        throw SpreadsheetError{ErrorCode::Value};
    Selection selection;
    for (int row = 0; row < range.rows; ++row) {
        for (int column = 0; column < range.columns; ++column) {
            if (!criterion.Matches(range.At(row, column)))
                continue;
            if (!sumNumbers) {
                selection.count += 1;
                continue;
            }
            if (row >= values.rows || column >= values.columns)
                throw Unevaluable(Gap::Unsupported,
                                  QStringLiteral("The range to add is smaller than the range tested."));
            const Value& value = values.At(row, column);
            if (value.IsError())
                throw SpreadsheetError{value.Error()};
            if (value.IsNumber()) {
                selection.sum += value.Number();
                selection.count += 1;
            }
        }
    }
    // The empty cells of whole columns beyond the table count where the criterion takes an empty cell.
    if (!sumNumbers && criterion.Matches(Value()))
        selection.count += double(range.Unread());
    return selection;
}

Operand SumIf(Arguments& arguments)
{
    return Select(arguments, true).sum;
}

Operand CountIf(Arguments& arguments)
{
    return Select(arguments, false).count;
}

Operand AverageIf(Arguments& arguments)
{
    const Selection selection = Select(arguments, true);
    if (selection.count == 0)
        throw SpreadsheetError{ErrorCode::Div0};
    return selection.sum / selection.count;
}

const std::array functions = {
    Function{u"SUMIF", 2, 3, SumIf},
    Function{u"COUNTIF", 2, 2, CountIf},
    Function{u"AVERAGEIF", 2, 3, AverageIf},
};

} // namespace

std::span<const Function> ConditionalFunctions()
{
    return functions;
}

} // namespace Vontarel::Formula
