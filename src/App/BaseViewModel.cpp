#include "App/BaseViewModel.h"

#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"

namespace Vontarel::App {

BaseViewModel::BaseViewModel(const SignInState& signIn, Messaging::MessageHub& hub, QObject* parent)
    : ObservableObject(parent)
{
    // What waits is on the device whoever is signed in, and an expired token sends none of it: the count shows.
    SetUnsyncedCount(signIn.GetPendingSyncCount());
    hub.Subscribe<Messaging::UnsyncedChangeMessage, int>(this, Messaging::MessageIds::UnsyncedCountChanged,
                                                         [this](const int& count) { SetUnsyncedCount(count); });
}

bool BaseViewModel::SetNavBarTitle(QString title)
{
    return SetProperty(_navBarTitle, std::move(title), &BaseViewModel::NavBarTitleChanged);
}

bool BaseViewModel::SetUnsyncedCount(int count)
{
    return SetProperty(_unsyncedCount, count, &BaseViewModel::UnsyncedCountChanged);
}

} // namespace Vontarel::App
