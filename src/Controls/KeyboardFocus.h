#pragma once

// The keyboard's way through a part of the window that keeps it while it is open, a dialog or the main menu:
// Tab, and the arrows where the part is a list, go from control to control inside it and round again, never to
// the screen beneath. The control reached shows its focus frame, as after any Tab.

#include <QObject>
#include <QQmlEngine>

class QQuickItem;

namespace Vontarel::Controls {

/// Moves the focus to the next control inside `within`, or the one before it; from `within` itself, or from outside
/// it, to the first or the last.
void MoveFocusWithin(QQuickItem& within, bool forward);

/// For a control that takes a key only at times, as a closed list does not take Return.
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Hands the key to what holds `from`, as the window does with a key that an item leaves: each holder in
    /// turn, up to the first that takes it. Answers whether one did.
    Q_INVOKABLE static bool passOn(QQuickItem* from, int key, int modifiers);
    /// What Tab (with Shift, or Backtab: back) does from a control that takes no Tab itself, for one that would
    /// otherwise type it: what holds the control moves the focus where it keeps it, or else the window's chain
    /// does.
    Q_INVOKABLE static void moveOn(QQuickItem* from, int key, int modifiers);
};

} // namespace Vontarel::Controls
