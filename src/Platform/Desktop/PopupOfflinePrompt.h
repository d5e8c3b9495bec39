#pragma once

#include "App/OfflinePrompt.h"

#include <QPointer>

namespace Vontarel::Controls {
class PopupStack;
}

/// The store's offline prompt as a Yes/No dialog of the window. It opens above whatever is open, a busy dialog
/// too, and leaves the rest standing: an editor beneath keeps what the user typed in it. Only No asks not to be
/// told again; Escape, like Yes, keeps the prompt on.
namespace Vontarel::Desktop {

class PopupOfflinePrompt final : public App::IOfflinePrompt
{
public:
    /// Until the window gives its popups, a prompt shows nothing and is answered Yes.
    void SetPopups(Controls::PopupStack* popups) { _popups = popups; }

    Async<bool> ShowAsync() override;

private:
    QPointer<Controls::PopupStack> _popups;
};

} // namespace Vontarel::Desktop
