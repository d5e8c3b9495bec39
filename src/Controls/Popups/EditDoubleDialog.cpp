/*
 * Holds the entry as plain text while the user types and turns it into a number only when Save
 * asks.
 */
#include "Controls/Popups/EditDoubleDialog.h"

#include "Controls/Popups/PopupStack.h"
#include "Converters/NumberText.h"
#include "Core/Text.h"

namespace Vontarel::Controls {

using Converters::FormatNumber;
using Converters::ParseNumber;

EditDoubleDialog* EditDoubleDialog::Create(PopupStack& popups, double value, const QString& title, const QString& label)
{
    return popups.Create<EditDoubleDialog>("EditDoubleDialogView", [&](EditDoubleDialog& dialog) {
        dialog._original = value;
        dialog._text = FormatNumber(value);
        dialog.SetDialogTitle(title);
        dialog._label = label;
    });
}

void EditDoubleDialog::componentComplete()
{
    PopupPage::componentComplete();
    // Taken once the layout is complete, so text the editor has reshaped by then does not count as
    // typed.
    _shown = _text;
}

void EditDoubleDialog::SetText(const QString& text)
{
    if (text == _text)
        return;
    _text = text;
    emit textChanged();
}

QString EditDoubleDialog::FieldName() const
{
    return IsBlank(_label) ? DialogTitle() : _label;
}

bool EditDoubleDialog::CanSave() const
{
    return IsBlank(_text) || ParseNumber(_text).has_value();
}

void EditDoubleDialog::save()
{
    // Returns before Answer uses up the page's single answer, so the user can still correct the
    // entry.
    if (!CanSave())
        return;
    // Opened on 5, a typed 7 reports 5 and 7. Untouched text skips the parse, so formatting cannot
    // alter the number.
    const auto typed = _text == _shown ? std::nullopt : ParseNumber(_text);
    Answer(SaveClicked, DoubleChangedEventArgs{_original, typed.value_or(_original)});
}

} // namespace Vontarel::Controls
