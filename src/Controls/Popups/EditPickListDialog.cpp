/*
 * Finds the opening value in the list, follows the user's picks and reports the outcome. SetUp
 * fills the fields, pick moves the selection and notes that there was one, and Chosen turns both
 * into the text to save.
 */
#include "Controls/Popups/EditPickListDialog.h"

#include "Controls/Popups/PopupStack.h"
#include "Core/Text.h"

namespace Vontarel::Controls {

EditPickListDialog* EditPickListDialog::Create(PopupStack& popups, const QString& value, const QStringList& items,
                                               const QString& title, const QString& picklistLabel)
{
    return popups.Create<EditPickListDialog>("EditPickListDialogView", [&](EditPickListDialog& dialog) {
        dialog.SetUp(value, items, title, picklistLabel);
    });
}

void EditPickListDialog::SetUp(const QString& value, const QStringList& items, const QString& title,
                               const QString& picklistLabel)
{
    SetDialogTitle(title);
    _original = value;
    _items = items;
    _picklistLabel = picklistLabel;
    // In the list A, B, B the value B gives index 1; a value that is not listed gives -1, so
    // nothing is selected.
    const auto found = std::ranges::find_if(items, [&value](const QString& item) { return IsSameText(item, value); });
    _selectedIndex = found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

QString EditPickListDialog::FieldName() const
{
    return IsBlank(_picklistLabel) ? DialogTitle() : _picklistLabel;
}

void EditPickListDialog::pick(int index)
{
    if (index < 0 || index >= _items.size())
        return;
    _picked = true;
    if (index != _selectedIndex) {
        _selectedIndex = index;
        emit selectedIndexChanged();
    }
}

QString EditPickListDialog::Chosen() const
{
    // _picked is set only after pick has checked its index, so the -1 of an unlisted value never
    // reaches the list.
    return _picked ? _items[_selectedIndex] : _original;
}

void EditPickListDialog::save()
{
    Answer(SaveClicked, PicklistChangedEventArgs{_original, Chosen(), false});
}

} // namespace Vontarel::Controls
