#pragma once

// The message box: a title, a message and one button, which closes it like the close icon does. It reports
// nothing; a caller that needs to know when it has gone subscribes to Closed.

#include "Controls/Popups/PopupPage.h"

namespace Vontarel::Controls {

class PopupStack;

class SimpleDialog : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ Message CONSTANT)
    Q_PROPERTY(QString buttonText READ ButtonText CONSTANT)

public:
    using PopupPage::PopupPage;

    /// A blank title shows the app's name and a blank caption "Okay"; anything else shows as given.
    static SimpleDialog* Create(PopupStack& popups, const QString& message, const QString& title = {},
                                const QString& buttonText = {});

    const QString& Message() const { return _message; }
    const QString& ButtonText() const { return _buttonText; }

    /// The button and the close icon.
    Q_INVOKABLE void close() { Answer(); }

protected:
    void Dismiss() override { close(); }

private:
    QString _message;
    QString _buttonText;
};

} // namespace Vontarel::Controls
