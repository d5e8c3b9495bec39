#include "Controls/NumberValidator.h"

#include "Converters/NumberText.h"

namespace Vontarel::Controls {

QValidator::State NumberValidator::validate(QString& input, int& position) const
{
    // A number begun with its point is a fraction of one: the entry shows the nought that reads it so.
    if (input == u'.') {
        input = QStringLiteral("0.");
        position = int(input.size());
    }
    if (input.isEmpty() || Converters::ParseNumber(input))
        return Acceptable;
    return Converters::IsStartOfNumber(input) ? Intermediate : Invalid;
}

} // namespace Vontarel::Controls
