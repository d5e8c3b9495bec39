#pragma once

// Keeps an entry to what is, or can still become, a number under the app's number rules: a keystroke that would
// make anything else is refused. Nothing, a number, or the start of one ("-", "3.") may stand, and a lone point
// becomes "0.".

#include <QQmlEngine>
#include <QValidator>

namespace Vontarel::Controls {

class NumberValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

} // namespace Vontarel::Controls
