#pragma once

#include "Formula/CellAddress.h"
#include "Formula/Value.h"

#include <vector>

namespace Vontarel::Formula {

struct Function;

enum class Operator {
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Negate,
    Plus,
    Percent,
};

/// A parsed formula: a tree of literals, references, operators and function calls.
struct Expression
{
    enum class Kind { Literal, Range, Operation, Call };

    Kind kind = Kind::Literal;
    Value literal;                      // Literal; an omitted argument is an empty literal
    CellRange range;                    // Range; a single cell is a range of one
    bool isCell = false;                // Range written as one cell, "A1" rather than "A1:B2"
    Operator op = Operator::Add;        // Operation
    const Function* function = nullptr; // Call
    std::vector<Expression> operands;   // Operation and Call
    int depth = 1;                      // levels of the tree below and including this one
};

} // namespace Vontarel::Formula
