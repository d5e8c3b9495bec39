#include "Controls/NumberValidator.h"

#include "Converters/NumberText.h"

namespace Vontarel::Controls {

QValidator::State NumberValidator::validate(QString& input, int& /*position*/) const
{
    if (input.isEmpty() || Converters::ParseNumber(input))
        return Acceptable;
    return Converters::IsStartOfNumber(input) ? Intermediate : Invalid;
}

} // namespace Vontarel::Controls
