#pragma once

#include "Core/Errors.h"

namespace Vontarel::Formula {

/// Why a formula has no result of ours. Such a cell keeps the text the server gave it and is never sent: our gap
/// must not overwrite a value that a complete spreadsheet computed.
enum class Gap {
    Syntax,          // something we do not parse
    UnknownFunction, // a function we do not have
    UnknownName,     // a defined name or a sheet we do not know
    OutOfBounds,     // a reference beyond the sheet
    TooComplex,      // beyond the bounds on length, nesting or cells read
    Unsupported,     // a case of a known function that we do not evaluate, such as an unknown number format
    Circular,        // the cell takes part in a circular reference
    Dependency,      // the cell reads a cell that has no result of ours
};

/// Thrown while parsing or evaluating when the formula has no result of ours; the message says what is missing.
class Unevaluable : public Error
{
public:
    Unevaluable(Gap gap, const QString& message)
        : Error(message)
        , _gap(gap)
    {
    }

    Gap Kind() const { return _gap; }

private:
    Gap _gap;
};

} // namespace Vontarel::Formula
