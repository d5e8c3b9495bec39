#pragma once

// Edits one number. The entry takes only what can be or become a number under the app's one set of number rules
// (NumberText.h); Save reads the entry as it stands at that moment. An empty entry, or one the user has not
// changed, reports the opening number, so clearing the field never saves a stray digit.

#include "Controls/Popups/DialogEventArgs.h"
#include "Controls/Popups/PopupPage.h"

namespace Vontarel::Controls {

class PopupStack;

class EditDoubleDialog : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString label READ Label CONSTANT)
    Q_PROPERTY(QString fieldName READ FieldName CONSTANT)
    /// Save is offered while the entry is empty or holds a number, not while it holds only the start of one ("-").
    Q_PROPERTY(bool canSave READ CanSave NOTIFY textChanged)

public:
    using PopupPage::PopupPage;

    static EditDoubleDialog* Create(PopupStack& popups, double value, const QString& title, const QString& label = {});

    const QString& Text() const { return _text; }
    void SetText(const QString& text);
    const QString& Label() const { return _label; }
    QString FieldName() const;
    bool CanSave() const;

    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel() { Answer(CloseClicked); }

    Event<DoubleChangedEventArgs> SaveClicked{"SaveClicked of EditDoubleDialog"};
    Event<> CloseClicked{"CloseClicked of EditDoubleDialog"};

signals:
    void textChanged();

protected:
    void componentComplete() override;
    void Dismiss() override { cancel(); }

private:
    double _original = 0;
    QString _shown;
    QString _text;
    QString _label;
};

} // namespace Vontarel::Controls
