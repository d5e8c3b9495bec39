#pragma once

// The pick list with a second way in: a text entry for a value the list does not offer. Text in the entry wins
// over the pick and is reported as typed, marked new; a blank entry lets the pick (or, without one, the opening
// value) through.

#include "Controls/Popups/EditPickListDialog.h"

namespace Vontarel::Controls {

class EditEditablePicklistDialog : public EditPickListDialog
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString newItem READ NewItem WRITE SetNewItem NOTIFY newItemChanged)
    Q_PROPERTY(QString newItemLabel READ NewItemLabel CONSTANT)

public:
    using EditPickListDialog::EditPickListDialog;

    static EditEditablePicklistDialog* Create(PopupStack& popups, const QString& value, const QStringList& items,
                                              const QString& title, const QString& picklistLabel,
                                              const QString& newItemLabel);

    const QString& NewItem() const { return _newItem; }
    void SetNewItem(const QString& text);
    const QString& NewItemLabel() const { return _newItemLabel; }

    void save() override;

signals:
    void newItemChanged();

private:
    QString _newItem;
    QString _newItemLabel;
};

} // namespace Vontarel::Controls
