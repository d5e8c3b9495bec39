#include "App/BaseViewModel.h"

#include "Messaging/MessageIds.h"
#include "Messaging/Messages.h"

namespace Vontarel::App {

BaseViewModel::BaseViewModel(const SignInState& signIn, Messaging::MessageHub& hub, QObject* parent)
    : ObservableObject(parent)
{
    if (signIn.GetAuthToken())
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
