#include "Controls/Popups/PopupPage.h"

#include "Controls/KeyboardFocus.h"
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
    // A page that goes with its stack, before it has closed, still gives the keyboard back.
    if (QQuickWindow* shown = window())
        ModalKeyboard::Of(*shown).Release(*this);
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
    switch (event->key()) {
    case Qt::Key_Escape:
        Dismiss();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PressDefault();
        break;
    default:
        break;
    }
}

namespace {

bool IsButton(const QQuickItem& item)
{
    return item.inherits("QQuickAbstractButton");
}

/// The primary button, which marks itself as the main action.
QQuickItem* MainButton(QQuickItem& within)
{
    for (QQuickItem* child : within.childItems()) {
        if (!child->isVisible())
            continue;
        if (IsButton(*child) && child->property("mainAction").toBool())
            return child;
        if (QQuickItem* found = MainButton(*child))
            return found;
    }
    return nullptr;
}

} // namespace

void PopupPage::PressDefault()
{
    // A button that has the keyboard without its frame, as after a press dragged off it, is not what Return presses:
    // nothing shows it.
    QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    QQuickItem* button
        = focused && isAncestorOf(focused) && IsButton(*focused) && focused->property("visualFocus").toBool()
              ? focused
              : MainButton(*this);
    if (button && button->isVisible() && button->isEnabled())
        QMetaObject::invokeMethod(button, "clicked");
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
