/*
 * Ties the window's parts together: the page stack, the menu, the title slot and the layers handed
 * in through setters. A page change arrives as currentChanged and moves the page's title view into
 * the bar. A menu choice runs as a coroutine that closes the menu, awaits the view model and shows
 * a message or dialog where the outcome needs one. On back, ModalKeyboard is asked before the page
 * stack.
 */
#include "Views/Shell/RootFlyoutPage.h"

#include "App/AppContext.h"
#include "Controls/KeyboardFocus.h"
#include "Controls/Popups/IrregularDialog.h"
#include "Controls/Popups/PopupStack.h"
#include "Controls/Popups/UploadLogsDialog.h"
#include "Core/Text.h"
#include "Logging/Logger.h"
#include "Resx/AppResources.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

namespace Vontarel::Views::Shell {

using Resx::AppResources;
using Entry = ViewModels::Shell::MainMenuViewModel::Entry;
using Outcome = ViewModels::Shell::MainMenuViewModel::Outcome;

namespace {

void FollowSize(QQuickItem& item, QQuickItem& area)
{
    item.setParentItem(&area);
    item.setSize(area.size());
    // The item is the context and the area the sender, so the connections end with whichever goes
    // first and the captured references stay valid.
    QObject::connect(&area, &QQuickItem::widthChanged, &item, [&item, &area] { item.setWidth(area.width()); });
    QObject::connect(&area, &QQuickItem::heightChanged, &item, [&item, &area] { item.setHeight(area.height()); });
}

void LogFailure(const std::exception& failure)
{
    Logger::Error(failure, "Error running a menu entry.");
}

} // namespace

RootFlyoutPage::RootFlyoutPage(QQuickItem* parent)
    : QQuickItem(parent)
    , _pages(new PageStack())
    , _viewModel(nullptr)
    , _logUpload(App::AppContext::Current().Facade(), App::AppContext::Current().LogArchive(),
                 QCoreApplication::applicationVersion())
{
    // Sets the owner only; SetPageArea gives the stack its place on screen. The stack also finds
    // its QML context through this parent, see PageStack::Owner.
    _pages->setParent(this);
    auto& context = App::AppContext::Current();
    _viewModel = new ViewModels::Shell::MainMenuViewModel(context.SignIn(), context.Facade(), *_pages,
                                                          context.Launcher(), this);
    connect(_pages, &PageStack::currentChanged, this, &RootFlyoutPage::ShowTitleView);
}

void RootFlyoutPage::SetTitleSlot(QQuickItem* slot)
{
    _titleSlot = slot;
    emit layersChanged();
    ShowTitleView();
}

void RootFlyoutPage::ShowTitleView()
{
    Page* current = _pages->Current();
    // currentChanged also comes when the same page stays current, such as when a modal page
    // closes, and a second connect would run this slot twice.
    if (_titled != current) {
        if (_titled)
            disconnect(_titled, &Page::titleViewChanged, this, &RootFlyoutPage::ShowTitleView);
        _titled = current;
        if (current)
            connect(current, &Page::titleViewChanged, this, &RootFlyoutPage::ShowTitleView);
    }
    // Current() leaves modal pages out, so the bar keeps the title of the page beneath them.
    QQuickItem* view = current ? current->TitleView() : nullptr;
    // The old view leaves the bar but stays owned by its page, which can show it again when it
    // comes back on top.
    if (_titleView && _titleView != view)
        _titleView->setParentItem(nullptr);
    _titleView = view;
    if (view && _titleSlot)
        FollowSize(*view, *_titleSlot);
    emit titleViewChanged();
}

void RootFlyoutPage::SetPageArea(QQuickItem* area)
{
    if (area == _pageArea || !area)
        return;
    _pageArea = area;
    FollowSize(*_pages, *area);
    emit layersChanged();
}

void RootFlyoutPage::SetModalLayer(QQuickItem* layer)
{
    _pages->SetModalLayer(layer);
    emit layersChanged();
}

void RootFlyoutPage::SetPopupLayer(QQuickItem* layer)
{
    _popupLayer = layer;
    emit layersChanged();
}

void RootFlyoutPage::SetIsPresented(bool presented)
{
    if (presented == _isPresented)
        return;
    // Read before the signal, as its handlers may move the focus. In Qt Quick Controls visualFocus
    // is true when the keyboard gave the focus; an item without the property counts as false.
    const QQuickItem* opener = window() ? window()->activeFocusItem() : nullptr;
    const bool fromKeyboard = opener && opener->property("visualFocus").toBool();
    _isPresented = presented;
    emit isPresentedChanged();
    // The keyboard goes with the eye: into the menu, and back where it was when the menu closes.
    if (!_menu || !window())
        return;
    auto& keyboard = Controls::ModalKeyboard::Of(*window());
    if (presented) {
        keyboard.Hold(*_menu, [self = QPointer(this)] {
            if (self)
                self->SetIsPresented(false);
        });
        if (fromKeyboard)
            Controls::MoveFocusWithin(*_menu, true);
    } else {
        keyboard.Release(*_menu);
    }
}

void RootFlyoutPage::back()
{
    // With a window, the page stack goes back only when ModalKeyboard's Back() returns false.
    if (!window() || !Controls::ModalKeyboard::Of(*window()).Back())
        _pages->back();
}

void RootFlyoutPage::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // What a dialog gives the keyboard back to when what opened it has gone: the page shown.
    if (change == ItemSceneChange && value.window)
        Controls::ModalKeyboard::Of(*value.window).SetHome([pages = QPointer(_pages)]() -> QQuickItem* {
            // The pages are looked up when the function is called, not when it is set. The last
            // entry is the top modal page if one is open, else the top page.
            const auto open = pages ? pages->Pages() : QList<Page*>();
            return open.isEmpty() ? nullptr : open.last();
        });
}

void RootFlyoutPage::keyPressEvent(QKeyEvent* event)
{
    const bool inMenu = _isPresented && _menu && _menu->hasActiveFocus();
    const auto key = event->key();
    if (!inMenu || (key != Qt::Key_Down && key != Qt::Key_Up)) {
        // Other keys, and arrows pressed outside the open menu, go to the base class, which leaves
        // them to the parent items.
        QQuickItem::keyPressEvent(event);
        return;
    }
    event->accept();
    Controls::MoveFocusWithin(*_menu, key == Qt::Key_Down);
}

void RootFlyoutPage::itemSelected(int index)
{
    SafeFireAndForget(SelectAsync(index), LogFailure);
}

Async<> RootFlyoutPage::SelectAsync(int index)
{
    const QPointer<RootFlyoutPage> self(this);
    SetIsPresented(false);
    std::optional<Controls::BusyScope> busy;
    // Only a logout with writes to wait for shows the busy popup; the optional stays empty for
    // other entries.
    if (index == static_cast<int>(Entry::Logout) && _viewModel->LogoutWaitsForWrites())
        busy.emplace(Popups(), AppResources::TitlePleaseWait(), AppResources::LabelSyncingPleaseWait());
    const Outcome outcome = co_await _viewModel->SelectAsync(index);
    // Taken down before any message opens, and before the check on the page, so the popup goes
    // even when the page has gone.
    busy.reset();
    if (!self)
        co_return;
    switch (outcome) {
    case Outcome::Done:
        break;
    case Outcome::LogoutRefused:
        ShowMessage(AppResources::LabelLogoutNotAllowed(), AppResources::TitleNotice());
        break;
    case Outcome::PortalNotOpened:
        ShowMessage(Format(AppResources::LabelErrorOpeningUrl(), AppResources::Vontarel()), AppResources::TitleError());
        break;
    case Outcome::AskForLogExplanation:
        co_await AskForLogsAsync();
        break;
    }
}

Async<> RootFlyoutPage::AskForLogsAsync()
{
    auto& popups = Popups();
    auto* dialog = Controls::UploadLogsDialog::Create(popups);
    // The upload goes on after the dialog has closed, and after this page, should the window go meanwhile.
    const ViewModels::Shell::LogUploadViewModel* upload = &_logUpload;
    const QPointer<RootFlyoutPage> self(this);
    dialog->UploadClicked.Subscribe(this, [upload, self](const Controls::UploadLogsEventArgs& args) {
        // Parameters are copied into the coroutine's frame, while captures would go with the
        // lambda. The page pointer is checked after the wait, and an outcome other than Sent or
        // Failed shows nothing.
        SafeFireAndForget(
            [](const ViewModels::Shell::LogUploadViewModel* upload, QPointer<RootFlyoutPage> self,
               QString explanation) -> Async<> {
                const auto outcome = co_await upload->UploadAsync(explanation);
                if (!self)
                    co_return;
                if (outcome == ViewModels::Shell::LogUploadViewModel::Outcome::Sent)
                    ShowMessage(AppResources::LabelEmailLogSuccess(), AppResources::TitleInfo());
                else if (outcome == ViewModels::Shell::LogUploadViewModel::Outcome::Failed)
                    ShowMessage(AppResources::ErrorEmailingLog(), AppResources::TitleError());
            }(upload, self, args.Explanation),
            LogFailure);
    });
    co_await popups.Push(dialog);
}

} // namespace Vontarel::Views::Shell
