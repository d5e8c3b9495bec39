#pragma once

// Edits one text in a multi-line editor. Save reports the opening text and the text now; Cancel, the close icon
// and Escape report the cancel. The editor rewrites some texts as it shows them (line endings, no-break spaces),
// so a text the user has not changed is reported as it was handed in, not as the editor holds it.

#include "Controls/Popups/DialogEventArgs.h"
#include "Controls/Popups/PopupPage.h"

namespace Vontarel::Controls {

class PopupStack;

class EditDialog : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString label READ Label CONSTANT)
    Q_PROPERTY(QString fieldName READ FieldName CONSTANT)

public:
    using PopupPage::PopupPage;

    static EditDialog* Create(PopupStack& popups, const QString& text, const QString& title, const QString& label);

    const QString& Text() const { return _text; }
    void SetText(const QString& text);
    const QString& Label() const { return _label; }
    /// The editor's accessible name: the caption, or the title where there is none.
    QString FieldName() const;

    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel() { Answer(CloseClicked); }

    Event<TextChangedEventArgs> SaveClicked{"SaveClicked of EditDialog"};
    Event<> CloseClicked{"CloseClicked of EditDialog"};

signals:
    void textChanged();

protected:
    void componentComplete() override;
    void Dismiss() override { cancel(); }

private:
    QString _original;
    QString _shown;
    QString _text;
    QString _label;
};

} // namespace Vontarel::Controls
