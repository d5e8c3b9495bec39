#include "Controls/Popups/PopupPage.h"

#include "Controls/Popups/PopupStack.h"
#include "Core/Async.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace Vontarel::Controls {

PopupPage::PopupPage(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

PopupPage::~PopupPage()
{
    // Whoever still waits on this page's push or close must not wait forever.
    if (_state != State::Closed) {
        _state = State::Closed;
        emit stateChanged();
        if (_stack)
            emit _stack->pageStateChanged();
    }
}

bool PopupPage::BeginAnswer()
{
    if (_answered || _state == State::Closing || _state == State::Closed)
        return false;
    _answered = true;
    return true;
}

void PopupPage::CloseSelf()
{
    if (_stack)
        SafeFireAndForget(_stack->Close(this));
}

void PopupPage::SetState(State state)
{
    _state = state;
    emit stateChanged();
    if (_stack)
        emit _stack->pageStateChanged();
}

void PopupPage::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (event->key() == Qt::Key_Escape)
        Dismiss();
    else if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        MoveFocus(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
}

void PopupPage::MoveFocus(bool forward)
{
    // The window's own tab chain runs through the screen beneath as well; keep the focus inside the dialog.
    QQuickItem* item = window() ? window()->activeFocusItem() : nullptr;
    if (!item)
        item = this;
    for (QQuickItem* next = item->nextItemInFocusChain(forward); next && next != item;
         next = next->nextItemInFocusChain(forward)) {
        if (isAncestorOf(next)) {
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void PopupPage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void PopupPage::touchEvent(QTouchEvent* event)
{
    event->accept();
}

#if QT_CONFIG(wheelevent)
void PopupPage::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
#endif

} // namespace Vontarel::Controls
