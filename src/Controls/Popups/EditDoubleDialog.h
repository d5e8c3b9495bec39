#pragma once

// Edits one number, shown and typed in the decimal mark of the user's language (NumberText.h). The entry keeps
// whatever is typed; Save reads it as it stands at that moment and is refused while it is no number. An empty
// entry, or one the user has not changed, reports the opening number, so clearing the field never saves a stray
// digit.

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
    /// Save is offered while the entry is empty or holds a number, not while it holds anything else ("-", "2x").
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
