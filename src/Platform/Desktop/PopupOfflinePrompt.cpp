#include "Platform/Desktop/PopupOfflinePrompt.h"

#include "Controls/Popups/ConfirmationDialog.h"
#include "Controls/Popups/PopupStack.h"
#include "Resx/AppResources.h"

namespace Vontarel::Desktop {

using Resx::AppResources;

Async<bool> PopupOfflinePrompt::ShowAsync()
{
    // It goes over whatever is open: an editor beneath it keeps what the user typed. Until the window gives its
    // popups, the answer is Yes.
    return Controls::ConfirmationDialog::AskAsync(_popups, AppResources::TitleInfo(),
                                                  AppResources::ErrorAddingToServer(), AppResources::ButtonYes(),
                                                  AppResources::ButtonNo(), true);
}

} // namespace Vontarel::Desktop
