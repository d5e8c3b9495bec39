/*
 * Turns the store's report of an unusable database into questions for the user, and their answers
 * into a fresh start. A read-only fault leads to one question, whether to try again; other faults
 * lead through two, and the file is set aside only after both are accepted. These steps are
 * coroutines that may outlive the notice, so each keeps a weak reference to `_alive` and tests it
 * after a wait, before it touches a member.
 */
#include "Platform/Desktop/StorageNotice.h"

#include "Controls/Popups/ConfirmationDialog.h"
#include "Controls/Popups/PopupStack.h"
#include "Controls/Popups/SimpleDialog.h"
#include "Core/Text.h"
#include "Logging/Logger.h"
#include "Resx/AppResources.h"

#include <QFileInfo>

namespace Vontarel::Desktop {

using Controls::ConfirmationDialog;
using Resx::AppResources;

StorageNotice::StorageNotice(Store::LocalService& store, Controls::PopupStack& popups, App::INavigator& navigator,
                             App::SignInState& signIn)
    : _store(store)
    , _popups(&popups)
    , _navigator(navigator)
    , _signIn(signIn)
{
    // A report that comes while a notice is up is dropped, so a run of failing reads does not
    // stack popups.
    _store.OnUnusable([this](const Store::LocalService::Unusable& unusable) {
        if (_showing)
            return;
        SafeFireAndForget(ShowAsync(unusable), [](const std::exception& error) {
            Logger::Error(error, "Error telling that the data on this device cannot be used.");
        });
    });
}

StorageNotice::~StorageNotice()
{
    // The handler holds `this`, so the store must let go of it before the notice is gone.
    _store.OnUnusable({});
}

// Takes the report by value: the coroutine still reads it after the handler's reference has ended.
Async<> StorageNotice::ShowAsync(Store::LocalService::Unusable unusable)
{
    const std::weak_ptr<int> alive = _alive;
    _showing = true;
    Logger::Info("Told that the data on this device cannot be used: {0}", unusable.Reason);
    if (unusable.Fault == StorageFault::ReadOnly) {
        const bool again = co_await ConfirmationDialog::AskAsync(
            _popups, AppResources::DataReadOnlyTitle(),
            Format(AppResources::DataReadOnlyMessage(), QFileInfo(unusable.File).absolutePath(), unusable.Reason),
            AppResources::ButtonTryAgain(), AppResources::ButtonClose(), false);
        if (alive.expired())
            co_return;
        // Cleared before starting over, since the first page reads the store again and a fault
        // that persists must be able to show a new notice.
        _showing = false;
        if (again)
            StartOver();
        co_return;
    }
    const bool anew = co_await ConfirmationDialog::AskAsync(
        _popups, AppResources::DataUnreadableTitle(),
        Format(AppResources::DataUnreadableMessage(), unusable.File, unusable.Reason), AppResources::ButtonStartAnew(),
        AppResources::ButtonNotNow(), false);
    if (!alive.expired() && anew)
        co_await SetAsideAsync(unusable.File);
    if (!alive.expired())
        _showing = false;
}

Async<> StorageNotice::SetAsideAsync(QString file)
{
    const std::weak_ptr<int> alive = _alive;
    // No value means the changes could not be counted, which is worded differently from a count of
    // 0.
    const std::optional<int> waiting = co_await _store.CountLeftInFileAsync();
    if (alive.expired())
        co_return;
    // Asked for once, so that the path the user agrees to is the one the file gets.
    const QString aside = _store.AsidePath();
    const QString question = waiting ? Format(AppResources::DataSetAsideCounted(), *waiting, aside)
                                     : Format(AppResources::DataSetAsideUncounted(), aside);
    Logger::Info("Asked to set {0} aside as {1}, with {2} changes waiting.", file, aside,
                 waiting ? QString::number(*waiting) : QStringLiteral("unknown"));
    const bool confirmed
        = co_await ConfirmationDialog::AskAsync(_popups, AppResources::DataSetAsideTitle(), question,
                                                AppResources::ButtonSetAside(), AppResources::ButtonCancel(), false);
    if (alive.expired() || !confirmed)
        co_return;
    // Carries the error's text out of the handler, because C++ allows no `co_await` inside a catch
    // block.
    QString failure;
    try {
        co_await _store.SetAsideAsync(aside);
    } catch (const std::exception& error) {
        Logger::Error(error, "Error setting the database {0} aside.", file);
        failure = QString::fromUtf8(error.what());
    }
    if (alive.expired())
        co_return;
    if (!failure.isEmpty()) {
        if (_popups)
            co_await _popups->Push(Controls::SimpleDialog::Create(
                *_popups, Format(AppResources::DataSetAsideFailed(), failure), AppResources::TitleError()));
        co_return;
    }
    StartOver();
}

void StorageNotice::StartOver()
{
    // Without a signed-in user the first page is the login.
    _navigator.Reset(_signIn.GetUserInfo() ? App::Pages::ProjectList : App::Pages::Login);
}

} // namespace Vontarel::Desktop
