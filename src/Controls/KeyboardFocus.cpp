#include "Controls/KeyboardFocus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Vontarel::Controls {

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
