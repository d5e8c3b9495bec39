#include "Controls/NumberValidator.h"

#include "Converters/NumberText.h"

namespace Vontarel::Controls {

QValidator::State NumberValidator::validate(QString& input, int& position) const
{
    // A number begun with its decimal mark is a fraction of one: the entry shows the nought that reads it so.
    // Its nought is in the script of the mark: "0." for a point, "۰٫" for the Persian mark.
    if (input.size() == 1 && (input == u'.' || input == Converters::DecimalMark())) {
        input.prepend(input == u'.' ? QChar(u'0') : Converters::ZeroDigit());
        position = int(input.size());
    }
    // Never Invalid: the entry would drop the keystroke, and "2x5" or "2,5" would become 25, a number nobody
    // typed. What is no number stands as typed, and Save refuses it whole.
    return input.isEmpty() || Converters::ParseNumber(input) ? Acceptable : Intermediate;
}

} // namespace Vontarel::Controls
