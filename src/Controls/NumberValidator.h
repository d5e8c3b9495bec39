#pragma once

// Tells an entry whether it holds a number under the app's number rules (NumberText.h): nothing or a number is
// acceptable, anything else stands as typed and is only intermediate, for the form to refuse at Save. A lone
// decimal mark becomes "0." (or "0," where the language writes a decimal comma).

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
