#pragma once

#include "App/ObservableObject.h"
#include "App/SignInState.h"
#include "Messaging/MessageHub.h"

/// The base of the view models behind pages with the navigation bar: the bar's title and the count of changes
/// that wait to reach the server, which follows the store's announcements for as long as the view model lives.
namespace Vontarel::App {

class BaseViewModel : public ObservableObject
{
    Q_OBJECT
    Q_PROPERTY(QString NavBarTitle READ NavBarTitle WRITE SetNavBarTitle NOTIFY NavBarTitleChanged)
    Q_PROPERTY(int UnsyncedCount READ UnsyncedCount WRITE SetUnsyncedCount NOTIFY UnsyncedCountChanged)

public:
    /// Starts from the stored count, whether or not the token still holds.
    BaseViewModel(const SignInState& signIn, Messaging::MessageHub& hub, QObject* parent = nullptr);

    QString NavBarTitle() const { return _navBarTitle; }
    bool SetNavBarTitle(QString title);
    int UnsyncedCount() const { return _unsyncedCount; }
    bool SetUnsyncedCount(int count);

signals:
    void NavBarTitleChanged();
    void UnsyncedCountChanged();

private:
    QString _navBarTitle;
    int _unsyncedCount = 0;
};

} // namespace Vontarel::App
