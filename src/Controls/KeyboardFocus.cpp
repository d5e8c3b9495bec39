#include "Controls/KeyboardFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Vontarel::Controls {
namespace {

bool Within(const QQuickItem& part, const QQuickItem* item)
{
    return item && (item == &part || part.isAncestorOf(item));
}

/// Whether the item lies in an open list of a pick list or the like: the kit lays those in the window's overlay,
/// outside the part that opened them, and they keep the keyboard until they close.
bool InOverlayPopup(const QQuickItem& item)
{
    for (const QQuickItem* holder = &item; holder; holder = holder->parentItem())
        if (holder->inherits("QQuickPopupItem"))
            return true;
    return false;
}

/// Whether the item shows that it has the keyboard by itself, as an entry shows its cursor.
bool ShowsFocus(const QQuickItem& item)
{
    return item.property("visualFocus").toBool() || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
}

} // namespace

void MoveFocusWithin(QQuickItem& within, bool forward)
{
    // The window's own tab chain runs through the whole window, round and round; take the first of its controls
    // that lies inside.
    QQuickItem* from = within.window() ? within.window()->activeFocusItem() : nullptr;
    if (!from || !within.isAncestorOf(from))
        from = &within;
    const auto reason = forward ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    QQuickItem* first = nullptr;
    for (QQuickItem* next = from->nextItemInFocusChain(forward); next && next != from && next != first;
         next = next->nextItemInFocusChain(forward)) {
        if (!first)
            first = next;
        if (within.isAncestorOf(next)) {
            next->forceActiveFocus(reason);
            return;
        }
    }
}

ModalKeyboard::ModalKeyboard(QQuickWindow& window)
    : QObject(&window)
    , _window(window)
{
    window.installEventFilter(this);
    connect(&window, &QQuickWindow::activeFocusItemChanged, this, &ModalKeyboard::FocusChanged);
}

ModalKeyboard& ModalKeyboard::Of(QQuickWindow& window)
{
    auto* found = window.findChild<ModalKeyboard*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? *found : *new ModalKeyboard(window);
}

void ModalKeyboard::Hold(QQuickItem& part, std::function<void()> dismiss)
{
    if (std::ranges::any_of(_parts, [&part](const Part& held) { return held.Item == &part; }))
        return;
    QQuickItem* opener = _window.activeFocusItem();
    _parts.append({&part, std::move(dismiss), opener, opener && ShowsFocus(*opener) && !InOverlayPopup(*opener), {}});
    connect(&part, &QObject::destroyed, this, &ModalKeyboard::Forget);
    part.forceActiveFocus(Qt::PopupFocusReason);
}

void ModalKeyboard::Release(QQuickItem& part)
{
    disconnect(&part, &QObject::destroyed, this, &ModalKeyboard::Forget);
    const auto at = std::ranges::find_if(_parts, [&part](const Part& held) { return held.Item == &part; });
    if (at == _parts.end())
        return;
    const bool top = at + 1 == _parts.end();
    const Part gone = *at;
    _parts.erase(at);
    // A part opened from inside this one goes back, when it closes, to where this one came from.
    for (Part& above : _parts)
        if (!above.Opener || Within(part, above.Opener)) {
            above.Opener = gone.Opener;
            above.OpenerFramed = gone.OpenerFramed;
        }
    if (top)
        GiveBack(gone);
}

void ModalKeyboard::Forget()
{
    // A part deleted while it holds the keyboard goes with its window, or with the stack that owns it: nothing is
    // left to give the keyboard to.
    _parts.removeIf([](const Part& held) { return !held.Item; });
}

QQuickItem* ModalKeyboard::Home() const
{
    QQuickItem* home = _home ? _home() : nullptr;
    return home ? home : _window.contentItem();
}

void ModalKeyboard::GiveBack(const Part& gone)
{
    QQuickItem* beneath = _parts.isEmpty() ? nullptr : _parts.last().Item.data();
    QQuickItem* opener = gone.Opener;
    const bool usable = opener && opener->window() == &_window && opener->isVisible() && opener->isEnabled()
                        && (!beneath || Within(*beneath, opener));
    if (usable && gone.OpenerFramed) {
        opener->forceActiveFocus(opener->property("visualFocus").isValid() ? Qt::TabFocusReason : Qt::OtherFocusReason);
        return;
    }
    // A control that had the focus without its frame, as a button after a tap, keeps no claim on it: the focus
    // of its page would land back on it, and Space would press what nothing shows.
    if (opener && opener->window() == &_window && opener != _window.contentItem())
        opener->setFocus(false);
    if (QQuickItem* to = beneath ? beneath : Home())
        to->forceActiveFocus(Qt::OtherFocusReason);
}

bool ModalKeyboard::Back()
{
    if (_parts.isEmpty())
        return false;
    // Dismissing may release the part, and this list with it.
    const auto dismiss = _parts.last().Dismiss;
    if (dismiss)
        dismiss();
    return true;
}

void ModalKeyboard::FocusChanged()
{
    // A window that takes its items down has no root left.
    if (_parts.isEmpty() || !_parts.last().Item || !_window.contentItem())
        return;
    Part& top = _parts.last();
    QQuickItem* focus = _window.activeFocusItem();
    // None, or the window's root, is what a window that has lost the keyboard to another shows.
    if (!focus || focus == _window.contentItem())
        return;
    if (Within(*top.Item, focus)) {
        top.Focused = focus;
        return;
    }
    if (InOverlayPopup(*focus))
        return;
    // Something beneath took the focus for itself, as a page does when it comes on top of its stack.
    QQuickItem* back = Within(*top.Item, top.Focused) ? top.Focused.data() : top.Item.data();
    back->forceActiveFocus(Qt::OtherFocusReason);
}

bool ModalKeyboard::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || _parts.isEmpty() || !_parts.last().Item || !_window.contentItem())
        return false;
    QQuickItem& top = *_parts.last().Item;
    QQuickItem* focus = _window.activeFocusItem();
    if (focus && InOverlayPopup(*focus))
        return false;
    if (!Within(top, focus))
        top.forceActiveFocus(Qt::OtherFocusReason);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // Before the window hands the Tab along its whole chain, which would take it out of the part.
    MoveFocusWithin(top, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    return true;
}

bool KeyboardFocus::passOn(QQuickItem* from, int key, int modifiers)
{
    // The window's root is no holder: it takes Tab as a move from the start of the window's chain.
    const QQuickItem* root = from && from->window() ? from->window()->contentItem() : nullptr;
    for (QQuickItem* holder = from ? from->parentItem() : nullptr; holder && holder != root;
         holder = holder->parentItem()) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers::fromInt(modifiers));
        QCoreApplication::sendEvent(holder, &event);
        if (event.isAccepted())
            return true;
    }
    return false;
}

void KeyboardFocus::moveOn(QQuickItem* from, int key, int modifiers)
{
    if (!from || passOn(from, key, modifiers))
        return;
    const bool forward = key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
    if (QQuickItem* next = from->nextItemInFocusChain(forward); next && next != from)
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace Vontarel::Controls
