#include "Controls/Popups/ConfirmationDialog.h"

#include "Controls/Popups/PopupStack.h"

namespace Vontarel::Controls {

ConfirmationDialog* ConfirmationDialog::Create(PopupStack& popups, const QString& title, const QString& question,
                                               const QString& positiveButton, const QString& negativeButton)
{
    return popups.Create<ConfirmationDialog>("ConfirmationDialogView", [&](ConfirmationDialog& dialog) {
        dialog.SetDialogTitle(title);
        dialog._question = question;
        dialog._positiveButton = positiveButton;
        dialog._negativeButton = negativeButton;
    });
}

} // namespace Vontarel::Controls
