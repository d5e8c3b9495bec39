#pragma once

#include "Formula/Value.h"

namespace Vontarel::Formula {

/// Whether the text matches a pattern with the spreadsheet wildcards: "*" any run, "?" any one character, "~"
/// before either takes it literally. Case does not matter.
bool MatchesWildcards(QStringView pattern, QStringView text);

/// The condition of SUMIF, COUNTIF and AVERAGEIF: a value to equal, or a text such as ">5", "<>done", "=", "b*".
class Criterion
{
public:
    explicit Criterion(const Value& criterion);

    bool Matches(const Value& cell) const;

private:
    enum class Test { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

    Test _test = Test::Equal;
    Value _operand;
};

} // namespace Vontarel::Formula
