/*
 * Builds the message box through the popup stack, replacing a blank title or caption with a
 * default.
 */
#include "Controls/Popups/SimpleDialog.h"

#include "Controls/Popups/PopupStack.h"
#include "Core/Text.h"
#include "Resx/AppResources.h"

namespace Vontarel::Controls {

SimpleDialog* SimpleDialog::Create(PopupStack& popups, const QString& message, const QString& title,
                                   const QString& buttonText)
{
    return popups.Create<SimpleDialog>("SimpleDialogView", [&](SimpleDialog& dialog) {
        // Message and caption are CONSTANT properties with no change signal, so QML bindings would
        // miss a later change.
        dialog._message = message;
        dialog.SetDialogTitle(IsBlank(title) ? Resx::AppResources::Vontarel() : title);
        dialog._buttonText = IsBlank(buttonText) ? QStringLiteral("Okay") : buttonText;
    });
}

} // namespace Vontarel::Controls
