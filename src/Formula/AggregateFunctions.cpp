// Functions over lists of numbers. Cells of a range take part only as numbers: texts, logicals and empty cells
// are skipped, as a column of measurements with a note in it still sums. A value written into the call counts as
// what it converts to, and an error anywhere is the result.

#include "Formula/Coercion.h"
#include "Formula/Functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>

namespace Vontarel::Formula {

namespace {

// Gathers the numbers that most functions here work on. A reference, even to one cell, follows the
// range rule and skips what is not a number; only a single value written into the call goes
// through ToNumber. The first error met is thrown, and the result may be empty, so each caller
// decides what no numbers means.
std::vector<double> Numbers(Arguments& arguments)
{
    std::vector<double> numbers;
    for (int index = 0; index < arguments.Count(); ++index) {
        const Operand operand = arguments.Get(index);
        if (operand.reference || !operand.IsSingle()) {
            for (const Value& value : operand.values) {
                if (value.IsError())
                    throw SpreadsheetError{value.Error()};
                if (value.IsNumber())
                    numbers.push_back(value.Number());
            }
        } else {
            numbers.push_back(ToNumber(operand.values.front()));
        }
    }
    return numbers;
}

double Sum(const std::vector<double>& numbers)
{
    // Added like the + operator, so that a total of 0.1, 0.2 and -0.3 is 0.
    double sum = 0;
    for (const double number : numbers) {
        const double next = sum + number;
        // Only a sum and a number of opposite signs can cancel. 0.1 + 0.2 is held as slightly more
        // than 0.3, so adding -0.3 would leave a tiny remainder; the near match makes it 0.
        sum = (sum < 0) != (number < 0) && ApproximatelyEqual(sum, -number) ? 0 : next;
    }
    return Checked(sum);
}

Operand SumOf(Arguments& arguments)
{
    return Sum(Numbers(arguments));
}

Operand ProductOf(Arguments& arguments)
{
    const std::vector<double> numbers = Numbers(arguments);
    // Without this the starting factor 1 would be the result of a range that holds no numbers.
    if (numbers.empty())
        return 0.0;
    return Checked(std::accumulate(numbers.begin(), numbers.end(), 1.0, std::multiplies<>()));
}

Operand AverageOf(Arguments& arguments)
{
    const std::vector<double> numbers = Numbers(arguments);
    if (numbers.empty())
        throw SpreadsheetError{ErrorCode::Div0};
    return Checked(Sum(numbers) / double(numbers.size()));
}

Operand MedianOf(Arguments& arguments)
{
    std::vector<double> numbers = Numbers(arguments);
    if (numbers.empty())
        throw SpreadsheetError{ErrorCode::Num};
    std::sort(numbers.begin(), numbers.end());
    // The numbers must be sorted by now. For 1, 3, 5, 9 the middle is 2, and the mean of places 1
    // and 2 is 4; for three numbers the middle is 1, the median itself.
    const std::size_t middle = numbers.size() / 2;
    return numbers.size() % 2 ? numbers[middle] : (numbers[middle - 1] + numbers[middle]) / 2;
}

Operand MinOf(Arguments& arguments)
{
    const std::vector<double> numbers = Numbers(arguments);
    // min_element returns the end of an empty list, which must not be dereferenced, so no numbers
    // gives 0.
    return numbers.empty() ? 0.0 : *std::min_element(numbers.begin(), numbers.end());
}

Operand MaxOf(Arguments& arguments)
{
    const std::vector<double> numbers = Numbers(arguments);
    return numbers.empty() ? 0.0 : *std::max_element(numbers.begin(), numbers.end());
}

Operand StandardDeviation(Arguments& arguments)
{
    const std::vector<double> numbers = Numbers(arguments);
    // This is the deviation of a sample, which divides by one less than the count and so needs two
    // numbers. For 2, 4, 6 the mean is 4, the squares add up to 8, and the root of 8 / 2 is 2.
    if (numbers.size() < 2)
        throw SpreadsheetError{ErrorCode::Div0};
    const double mean = Sum(numbers) / double(numbers.size());
    double squares = 0;
    for (const double number : numbers)
        squares += (number - mean) * (number - mean);
    return Checked(std::sqrt(squares / double(numbers.size() - 1)));
}

// COUNT counts numbers, and of the values written into the call also those that convert to one.
Operand Count(Arguments& arguments)
{
    double count = 0;
    for (int index = 0; index < arguments.Count(); ++index) {
        const Operand operand = arguments.Get(index);
        // Does not use Numbers, because an error value inside a range is passed over here and not
        // thrown.
        if (operand.reference || !operand.IsSingle()) {
            count += double(std::count_if(operand.values.begin(), operand.values.end(),
                                          [](const Value& value) { return value.IsNumber(); }));
        } else if (arguments.IsGiven(index)) {
            // The conversion is tried only to see whether it throws; its result is dropped, and a
            // failure means the value is not counted.
            try {
                ToNumber(operand.values.front());
                count += 1;
            } catch (const SpreadsheetError&) {
            }
        }
    }
    return count;
}

// Asks only whether a value is empty, so errors and texts of "" count as well. A cell whose
// formula gives "" is therefore counted both here and by CountBlank.
Operand CountNonEmpty(Arguments& arguments)
{
    double count = 0;
    for (int index = 0; index < arguments.Count(); ++index) {
        const Operand operand = arguments.Get(index);
        if (operand.reference || !operand.IsSingle())
            count += double(std::count_if(operand.values.begin(), operand.values.end(),
                                          [](const Value& value) { return !value.IsEmpty(); }));
        else if (arguments.IsGiven(index))
            count += 1;
    }
    return count;
}

// An empty cell and a formula that gives "" both look blank.
Operand CountBlank(Arguments& arguments)
{
    const Operand operand = arguments.Get(0);
    if (!operand.reference)
        throw SpreadsheetError{ErrorCode::Value};
    const auto blanks = std::count_if(operand.values.begin(), operand.values.end(), [](const Value& value) {
        return value.IsEmpty() || (value.IsText() && value.Text().isEmpty());
    });
    // Adds the operand's Unread count to the blanks found among its values, in 64 bits before the
    // result becomes a double.
    return double(qint64(blanks) + operand.Unread());
}

// Grids of equal size multiplied element by element; whatever is not a number counts as 0.
Operand SumOfProducts(Arguments& arguments)
{
    std::vector<Operand> grids;
    for (int index = 0; index < arguments.Count(); ++index) {
        grids.push_back(arguments.Get(index));
        // Compares the shape and not just the number of cells: 2 by 3 against 3 by 2 is refused.
        // The loop below indexes every grid by the first one's size and relies on this.
        if (grids.back().rows != grids.front().rows || grids.back().columns != grids.front().columns)
            throw SpreadsheetError{ErrorCode::Value};
    }
    std::vector<double> products(grids.front().values.size(), 1.0);
    for (const Operand& grid : grids) {
        for (std::size_t at = 0; at < products.size(); ++at) {
            // An error is thrown even where another grid holds 0 at the same place. For the grids
            // 1, 2 and 3, 4 the products are 3 and 8, and the result is 11.
            const Value& value = grid.values[at];
            if (value.IsError())
                throw SpreadsheetError{value.Error()};
            products[at] *= value.IsNumber() ? value.Number() : 0.0;
        }
    }
    return Sum(products);
}

// Each entry gives the name, the fewest and most arguments and the function to call. CountBlank
// and SumOfProducts take their first argument without checking that there is one, so their minimum
// of 1 must stay.
const std::array functions = {
    Function{u"SUM", 1, Many, SumOf},
    Function{u"PRODUCT", 1, Many, ProductOf},
    Function{u"AVERAGE", 1, Many, AverageOf},
    Function{u"MEDIAN", 1, Many, MedianOf},
    Function{u"MIN", 1, Many, MinOf},
    Function{u"MAX", 1, Many, MaxOf},
    Function{u"STDEV", 1, Many, StandardDeviation},
    Function{u"COUNT", 1, Many, Count},
    Function{u"COUNTA", 1, Many, CountNonEmpty},
    Function{u"COUNTBLANK", 1, 1, CountBlank},
    Function{u"SUMPRODUCT", 1, Many, SumOfProducts, true},
};

} // namespace

std::span<const Function> AggregateFunctions()
{
    // The span points into the static table, so it stays valid after the call.
    return functions;
}

} // namespace Vontarel::Formula
