#pragma once

// A yes-or-no question with two captions of the caller's choosing. The close icon gives the negative answer;
// Escape closes the dialog without an answer, since a key pressed to get the dialog out of the way is no choice,
// and what a No means is the caller's (the offline notice's No turns the notice off for good).

#include "Controls/Popups/PopupPage.h"
#include "Core/Async.h"

#include <QPointer>

namespace Vontarel::Controls {

class PopupStack;

class ConfirmationDialog : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString question READ Question CONSTANT)
    Q_PROPERTY(QString positiveButton READ PositiveButton CONSTANT)
    Q_PROPERTY(QString negativeButton READ NegativeButton CONSTANT)

public:
    using PopupPage::PopupPage;

    static ConfirmationDialog* Create(PopupStack& popups, const QString& title, const QString& question,
                                      const QString& positiveButton, const QString& negativeButton);
    /// Shows the question over whatever is open and ends, once it has gone, with true for the positive answer
    /// and false for the negative one. A question closed by neither, or never shown, gives `unanswered`.
    static Async<bool> AskAsync(QPointer<PopupStack> popups, QString title, QString question, QString positiveButton,
                                QString negativeButton, bool unanswered);

    const QString& Question() const { return _question; }
    const QString& PositiveButton() const { return _positiveButton; }
    const QString& NegativeButton() const { return _negativeButton; }

    Q_INVOKABLE void positive() { Answer(PositiveClicked); }
    Q_INVOKABLE void negative() { Answer(NegativeClicked); }

    Event<> PositiveClicked{"PositiveClicked of ConfirmationDialog"};
    Event<> NegativeClicked{"NegativeClicked of ConfirmationDialog"};

protected:
    void Dismiss() override { Answer(); }

private:
    QString _question;
    QString _positiveButton;
    QString _negativeButton;
};

} // namespace Vontarel::Controls
