#pragma once

// Keeps the control that takes the keyboard's focus within the visible part of a scrolling area: a field reached by
// Tab below the window's edge is scrolled up into view, one above it down. An input inside an input, as the text area
// of an editor, counts as its field whole, so that the field's top shows rather than a line of its text. A tap
// scrolls nothing: what a finger reached is in view already, and moving it under the finger would misplace the
// release.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace Vontarel::Controls {

class ScrollToFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The Flickable whose content holds the fields.
    Q_PROPERTY(QQuickItem* view READ View WRITE SetView NOTIFY viewChanged)
    /// The room kept between the field and the area's edge.
    Q_PROPERTY(qreal margin MEMBER _margin NOTIFY marginChanged)

public:
    using QObject::QObject;

    QQuickItem* View() const { return _view; }
    void SetView(QQuickItem* view);

signals:
    void viewChanged();
    void marginChanged();

private:
    void Follow();
    void Reveal();

    QPointer<QQuickItem> _view;
    qreal _margin = 0;
    QMetaObject::Connection _windowConnection;
    QMetaObject::Connection _focusConnection;
};

} // namespace Vontarel::Controls
