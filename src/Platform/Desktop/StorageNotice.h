#pragma once

#include "App/INavigator.h"
#include "App/SignInState.h"
#include "Store/LocalService.h"

#include <QPointer>

#include <memory>

namespace Vontarel::Controls {
class PopupStack;
}

/// What the window says when the database cannot be used at all, and the way on it offers. A damaged file is
/// never mended or deleted: once the user has read what may wait in it, it is set aside whole beside its path and
/// the app starts on a new database, so that the project can be downloaded again. A folder that cannot be written
/// is the user's to mend, and the app tries again when asked. One notice shows at a time.
namespace Vontarel::Desktop {

class StorageNotice
{
public:
    StorageNotice(Store::LocalService& store, Controls::PopupStack& popups, App::INavigator& navigator,
                  App::SignInState& signIn);
    ~StorageNotice();
    StorageNotice(const StorageNotice&) = delete;
    StorageNotice& operator=(const StorageNotice&) = delete;

private:
    Async<> ShowAsync(Store::LocalService::Unusable unusable);
    Async<> SetAsideAsync(QString file);
    /// The first page again, which reads the store anew.
    void StartOver();

    Store::LocalService& _store;
    QPointer<Controls::PopupStack> _popups;
    App::INavigator& _navigator;
    App::SignInState& _signIn;
    bool _showing = false;
    /// Expires with the notice, so that an answer given as the app shuts down touches nothing of it.
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

} // namespace Vontarel::Desktop
