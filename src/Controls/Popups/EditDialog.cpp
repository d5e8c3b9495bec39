/*
 * Edits one text and reports the old and new values on Save, keeping the opening text apart from
 * the editor's own form of it.
 */
#include "Controls/Popups/EditDialog.h"

#include "Controls/Popups/PopupStack.h"
#include "Core/Text.h"

namespace Vontarel::Controls {

EditDialog* EditDialog::Create(PopupStack& popups, const QString& text, const QString& title, const QString& label)
{
    return popups.Create<EditDialog>("EditDialogView", [&](EditDialog& dialog) {
        dialog._original = text;
        dialog._text = text;
        dialog.SetDialogTitle(title);
        dialog._label = label;
    });
}

void EditDialog::componentComplete()
{
    PopupPage::componentComplete();
    // By now the editor has taken the text and written back its own form of it.
    _shown = _text;
}

void EditDialog::SetText(const QString& text)
{
    if (IsSameText(text, _text))
        return;
    _text = text;
    emit textChanged();
}

QString EditDialog::FieldName() const
{
    return IsBlank(_label) ? DialogTitle() : _label;
}

void EditDialog::save()
{
    // Text equal to the editor's first form counts as untouched: opened with "a\r\nb" and written
    // back as "a\nb", it reports "a\r\nb", even after typing that was undone.
    Answer(SaveClicked, TextChangedEventArgs{_original, _text == _shown ? _original : _text});
}

} // namespace Vontarel::Controls
