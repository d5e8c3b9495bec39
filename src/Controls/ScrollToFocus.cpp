/*
 * Scrolls a view by setting its contentY whenever the window's active focus item changes to one
 * inside its content. SetView tracks the view's window, Follow moves the focus connection to that
 * window, and Reveal does the measuring and scrolling.
 */
#include "Controls/ScrollToFocus.h"

#include <QQuickWindow>

#include <algorithm>

namespace Vontarel::Controls {

void ScrollToFocus::SetView(QQuickItem* view)
{
    if (view == _view)
        return;
    disconnect(_windowConnection);
    _view = view;
    if (_view)
        _windowConnection = connect(_view, &QQuickItem::windowChanged, this, &ScrollToFocus::Follow);
    // Called directly too, since a view already in a window may never emit windowChanged.
    Follow();
    emit viewChanged();
}

void ScrollToFocus::Follow()
{
    disconnect(_focusConnection);
    if (QQuickWindow* window = _view ? _view->window() : nullptr)
        _focusConnection = connect(window, &QQuickWindow::activeFocusItemChanged, this, &ScrollToFocus::Reveal);
}

void ScrollToFocus::Reveal()
{
    QQuickItem* focused = _view && _view->window() ? _view->window()->activeFocusItem() : nullptr;
    auto* content = _view ? _view->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!focused || !content || !content->isAncestorOf(focused))
        return;
    if (focused->property("focusReason").toInt() == Qt::MouseFocusReason)
        return;
    QQuickItem* field = focused;
    // Climbs to the outermost focus scope below the content, so a nested input is measured as its
    // whole field.
    for (QQuickItem* holder = focused->parentItem(); holder && holder != content; holder = holder->parentItem())
        if (holder->isFocusScope())
            field = holder;

    // Measured in the view's coordinates, where 0 is the visible top edge whatever contentY is.
    const QRectF box = field->mapRectToItem(_view, QRectF(0, 0, field->width(), field->height()));
    const qreal height = _view->height();
    const qreal shown = _view->property("contentY").toReal();
    qreal wanted = shown;
    // With height 400, margin 10 and contentY 100, a box from 410 to 450 gives 100 + min(60, 400)
    // = 160.
    if (box.top() < _margin)
        wanted = shown + box.top() - _margin;
    else if (box.bottom() > height - _margin)
        // A field taller than the area shows from its top.
        wanted = shown + std::min(box.bottom() - height + _margin, box.top() - _margin);
    const qreal top = _view->property("originY").toReal();
    // The max keeps last from falling below top when the content is shorter than the view, as
    // std::clamp requires.
    const qreal last = top + std::max(0.0, _view->property("contentHeight").toReal() - height);
    wanted = std::clamp(wanted, top, last);
    if (wanted != shown)
        _view->setProperty("contentY", wanted);
}

} // namespace Vontarel::Controls
