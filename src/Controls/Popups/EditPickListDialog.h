#pragma once

// Picks one text out of a list, opening on the caller's value when the list holds it (the first equal item, by
// exact comparison). Save reports the opening value and the one picked; without a pick it reports the opening
// value, also when the list does not hold it, so an untouched dialog never clears a field. A value that is
// absent stays absent.

#include "Controls/Popups/DialogEventArgs.h"
#include "Controls/Popups/PopupPage.h"

#include <QStringList>

namespace Vontarel::Controls {

class PopupStack;

class EditPickListDialog : public PopupPage
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList items READ Items CONSTANT)
    Q_PROPERTY(int selectedIndex READ SelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString picklistLabel READ PicklistLabel CONSTANT)
    Q_PROPERTY(QString fieldName READ FieldName CONSTANT)

public:
    using PopupPage::PopupPage;

    static EditPickListDialog* Create(PopupStack& popups, const QString& value, const QStringList& items,
                                      const QString& title, const QString& picklistLabel);

    const QStringList& Items() const { return _items; }
    int SelectedIndex() const { return _selectedIndex; }
    const QString& PicklistLabel() const { return _picklistLabel; }
    QString FieldName() const;

    /// The user picked the item at `index`.
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE virtual void save();
    Q_INVOKABLE void cancel() { Answer(CloseClicked); }

    Event<PicklistChangedEventArgs> SaveClicked{"SaveClicked of EditPickListDialog"};
    Event<> CloseClicked{"CloseClicked of EditPickListDialog"};

signals:
    void selectedIndexChanged();

protected:
    void Dismiss() override { cancel(); }
    /// Gives the dialog its inputs; for the layouts that build on this one.
    void SetUp(const QString& value, const QStringList& items, const QString& title, const QString& picklistLabel);
    /// The picked item, or the opening value without a pick.
    QString Chosen() const;
    const QString& Original() const { return _original; }

private:
    QString _original;
    QStringList _items;
    int _selectedIndex = -1;
    bool _picked = false;
    QString _picklistLabel;
};

} // namespace Vontarel::Controls
