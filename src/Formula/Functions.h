#pragma once

#include "Formula/Evaluator.h"

#include <span>

namespace Vontarel::Formula {

/// The arguments of a call, each evaluated when the function asks for it, so that IF evaluates only its branch.
/// The typed accessors throw `SpreadsheetError` for an argument that is an error or does not convert.
class Arguments
{
public:
    Arguments(Evaluator& evaluator, const std::vector<Expression>& expressions, bool arrays)
        : _evaluator(evaluator)
        , _expressions(expressions)
        , _arrays(arrays)
    {
    }

    int Count() const { return int(_expressions.size()); }
    bool IsGiven(int index) const;

    Operand Get(int index) const;
    /// One value; a single cell gives its value, a larger range is not one we evaluate.
    Value Scalar(int index) const;
    double Number(int index) const;
    double Number(int index, double absent) const;
    /// The number cut to a whole one, as spreadsheets take counts and positions.
    int Integer(int index, int absent = 0) const;
    QString Text(int index) const;
    bool Logical(int index, bool absent = false) const;

private:
    Evaluator& _evaluator;
    const std::vector<Expression>& _expressions;
    bool _arrays;
};

/// One spreadsheet function. Adding one is an entry in one of the tables below.
struct Function
{
    QStringView name;
    int minArguments = 0;
    int maxArguments = 0;
    Operand (*evaluate)(Arguments& arguments) = nullptr;
    bool arrays = false; // its arguments may compute whole arrays, as SUMPRODUCT((A1:A3>1)*B1:B3)
};

/// The function of that upper-case name, or nothing.
const Function* FindFunction(QStringView name);

/// A bound no call gives more arguments than.
constexpr int Many = 255;

std::span<const Function> MathFunctions();
std::span<const Function> AggregateFunctions();
std::span<const Function> ConditionalFunctions();
std::span<const Function> LogicalFunctions();
std::span<const Function> TextFunctions();
std::span<const Function> LookupFunctions();

} // namespace Vontarel::Formula
