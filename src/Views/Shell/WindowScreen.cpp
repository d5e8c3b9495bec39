/*
 * Shows the view models' dialogs as popups on the window's stack and bundles them with the app's
 * services into one ScreenContext. SetScreen records the window's WindowScreen in a pointer
 * private to this file, through which Screen and SignedIn reach it for callers that hold no
 * reference to it. With no window set, Screen throws while SignedIn does nothing.
 */
#include "Views/Shell/WindowScreen.h"

#include "Controls/Popups/AnswerOf.h"
#include "Controls/Popups/EditDateDialog.h"
#include "Controls/Popups/EditDialog.h"
#include "Controls/Popups/EditDoubleDialog.h"
#include "Controls/Popups/EditEditablePicklistDialog.h"
#include "Controls/Popups/EditPickListDialog.h"
#include "Controls/Popups/IrregularDialog.h"
#include "Controls/Popups/PicturePopup.h"
#include "Controls/Popups/PopupStack.h"
#include "Controls/Popups/SimpleDialog.h"

namespace Vontarel::Views::Shell {

using Controls::AnswerOf;
using Controls::PopupStack;

namespace {

// Not owned: whoever sets it must set null before the screen is destroyed, or Screen and SignedIn
// would go through a dangling pointer.
WindowScreen* current = nullptr;

// Puts a BusyScope behind the IBusy interface. The scope lasts as long as the pointer ShowBusy
// returns, so a caller must keep that pointer for the whole of its work.
class PopupBusy : public ViewModels::IBusy
{
public:
    PopupBusy(PopupStack& popups, const QString& title, const QString& label)
        : _scope(popups, title, label)
    {
    }

private:
    Controls::BusyScope _scope;
};

} // namespace

PopupDialogs::PopupDialogs(PopupStack& popups)
    : _popups(&popups)
{
}

std::unique_ptr<ViewModels::IBusy> PopupDialogs::ShowBusy(const QString& title, const QString& label)
{
    return std::make_unique<PopupBusy>(*_popups, title, label);
}

Async<> PopupDialogs::ShowMessageAsync(QString message, QString title, std::function<void()> closed, QString button)
{
    auto* dialog = Controls::SimpleDialog::Create(*_popups, message, title, button);
    // Subscribed before the push, so that no closing can go unheard. An empty function is left
    // out, since calling one would throw.
    if (closed)
        dialog->Closed.Subscribe(_popups, std::move(closed));
    co_await _popups->Push(dialog);
}

Async<> PopupDialogs::ShowPictureAsync(QString path)
{
    co_await _popups->Push(Controls::PicturePopup::Create(*_popups, path));
}

Async<std::optional<Controls::TextChangedEventArgs>> PopupDialogs::EditTextAsync(QString text, QString title,
                                                                                 QString label)
{
    // Not a coroutine itself: the dialog is created during the call, and the Async from AnswerOf
    // is handed on as it is. The other editors below work the same way and differ in their dialog
    // and answer type.
    return AnswerOf<Controls::TextChangedEventArgs>(_popups,
                                                    Controls::EditDialog::Create(*_popups, text, title, label));
}

Async<std::optional<Controls::DoubleChangedEventArgs>> PopupDialogs::EditNumberAsync(double value, QString title,
                                                                                     QString label)
{
    return AnswerOf<Controls::DoubleChangedEventArgs>(
        _popups, Controls::EditDoubleDialog::Create(*_popups, value, title, label));
}

Async<std::optional<Controls::DateChangedEventArgs>> PopupDialogs::EditDateAsync(Models::DateTime date, QString title,
                                                                                 QString label, QTimeZone zone)
{
    return AnswerOf<Controls::DateChangedEventArgs>(
        _popups, Controls::EditDateDialog::Create(*_popups, date, title, label, zone));
}

Async<std::optional<Controls::PicklistChangedEventArgs>> PopupDialogs::PickAsync(QString value, QStringList items,
                                                                                 QString title, QString label)
{
    return AnswerOf<Controls::PicklistChangedEventArgs>(
        _popups, Controls::EditPickListDialog::Create(*_popups, value, items, title, label));
}

Async<std::optional<Controls::PicklistChangedEventArgs>>
PopupDialogs::PickOrNewAsync(QString value, QStringList items, QString title, QString label, QString newItemLabel)
{
    // Shares PickAsync's answer type, so the type alone does not tell a new item from a listed
    // one.
    return AnswerOf<Controls::PicklistChangedEventArgs>(
        _popups, Controls::EditEditablePicklistDialog::Create(*_popups, value, items, title, label, newItemLabel));
}

// The prompt is built from _dialogs, so the class must go on declaring _dialogs before _prompt:
// members are built in the order of their declaration, not of this list.
WindowScreen::WindowScreen(App::AppContext& context, PopupStack& popups, App::INavigator& navigator)
    : _context(context)
    , _navigator(navigator)
    , _dialogs(popups)
    , _prompt(_dialogs, navigator)
{
}

ViewModels::ScreenContext WindowScreen::Context()
{
    // Matched by position: a service added to ScreenContext needs the same place here.
    return {
        _context.Facade(), _context.Store(), _context.SignIn(), _context.Project(), _context.Dates(),  _context.Hub(),
        _dialogs,          _navigator,       _prompt,           _context.Camera(),  _context.Picker(),
    };
}

// Null takes the window away again.
void SetScreen(WindowScreen* screen)
{
    current = screen;
}

ViewModels::ScreenContext Screen()
{
    if (!current)
        throw Error("The pages have no window for their view models.");
    return current->Context();
}

void SignedIn()
{
    if (current)
        current->Prompt().SignedIn();
}

} // namespace Vontarel::Views::Shell
