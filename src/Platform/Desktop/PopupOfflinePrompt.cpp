#include "Platform/Desktop/PopupOfflinePrompt.h"

#include "Controls/Popups/ConfirmationDialog.h"
#include "Controls/Popups/PopupStack.h"
#include "Resx/AppResources.h"

#include <QCoroFuture>

namespace Vontarel::Desktop {

using Resx::AppResources;

Async<bool> PopupOfflinePrompt::ShowAsync()
{
    const QPointer<Controls::PopupStack> popups = _popups;
    // It goes over whatever is open: an editor beneath it keeps what the user typed.
    if (!popups)
        co_return true;
    auto answer = std::make_shared<bool>(true);
    QPointer<Controls::ConfirmationDialog> dialog
        = Controls::ConfirmationDialog::Create(*popups, AppResources::TitleInfo(), AppResources::ErrorAddingToServer(),
                                               AppResources::ButtonYes(), AppResources::ButtonNo());
    dialog->NegativeClicked.Subscribe(popups, [answer] { *answer = false; });
    co_await popups->Push(dialog);
    // A future resolves once however often the stack signals before this resumes.
    while (dialog && popups && dialog->CurrentState() != Controls::PopupPage::State::Closed)
        co_await QtFuture::connect(popups.data(), &Controls::PopupStack::pageStateChanged);
    co_return *answer;
}

} // namespace Vontarel::Desktop
