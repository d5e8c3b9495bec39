/*
 * Builds the question dialog and turns its two click events into one awaited bool. The handlers
 * write to a shared answer, which the coroutine reads once the dialog has closed.
 */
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

Async<bool> ConfirmationDialog::AskAsync(QPointer<PopupStack> popups, QString title, QString question,
                                         QString positiveButton, QString negativeButton, bool unanswered)
{
    if (!popups)
        co_return unanswered;
    // Starts as the fallback, so a close without a click needs no handler: with `unanswered` true,
    // Escape gives true and No gives false.
    auto answer = std::make_shared<bool>(unanswered);
    // The dialog may be deleted while Push is awaited; the pointer then turns null and is tested
    // before use.
    QPointer<ConfirmationDialog> dialog = Create(*popups, title, question, positiveButton, negativeButton);
    dialog->PositiveClicked.Subscribe(popups, [answer] { *answer = true; });
    dialog->NegativeClicked.Subscribe(popups, [answer] { *answer = false; });
    co_await popups->Push(dialog);
    // A stack without its window shows nothing, and nothing will close.
    if (!dialog || dialog->CurrentState() == PopupPage::State::Created)
        co_return unanswered;
    co_await PopupStack::UntilClosed(dialog.data());
    co_return *answer;
}

} // namespace Vontarel::Controls
