/*
 * Adds a free text entry to the pick list: set-up and picking are inherited, and only save weighs
 * the entry against the pick.
 */
#include "Controls/Popups/EditEditablePicklistDialog.h"

#include "Controls/Popups/PopupStack.h"
#include "Core/Text.h"

namespace Vontarel::Controls {

EditEditablePicklistDialog* EditEditablePicklistDialog::Create(PopupStack& popups, const QString& value,
                                                               const QStringList& items, const QString& title,
                                                               const QString& picklistLabel,
                                                               const QString& newItemLabel)
{
    return popups.Create<EditEditablePicklistDialog>("EditEditablePicklistDialogView",
                                                     [&](EditEditablePicklistDialog& dialog) {
                                                         dialog.SetUp(value, items, title, picklistLabel);
                                                         // The layout reads this label as a constant, so it
                                                         // has to be in place before the bindings first run.
                                                         dialog._newItemLabel = newItemLabel;
                                                     });
}

void EditEditablePicklistDialog::SetNewItem(const QString& text)
{
    if (text == _newItem)
        return;
    _newItem = text;
    emit newItemChanged();
}

void EditEditablePicklistDialog::save()
{
    // Opened on A with B picked, an entry of C reports A, C and true; a blank entry reports A, B
    // and false. The list is not searched for the typed text.
    const bool typed = !IsBlank(_newItem);
    Answer(SaveClicked, PicklistChangedEventArgs{Original(), typed ? _newItem : Chosen(), typed});
}

} // namespace Vontarel::Controls
