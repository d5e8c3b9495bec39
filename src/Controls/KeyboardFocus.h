#pragma once

// The keyboard's way through a part of the window that keeps it while it is open, a dialog, the main menu or the
// camera's page: Tab, and the arrows where the part is a list, go from control to control inside it and round
// again, never to the screen beneath. The control reached shows its focus frame, as after any Tab.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace Vontarel::Controls {

/// Moves the focus to the next control inside `within`, or the one before it; from `within` itself, or from outside
/// it, to the first or the last.
void MoveFocusWithin(QQuickItem& within, bool forward);

/// The parts of one window that keep the keyboard while they show, one over the other: the dialogs, the main menu
/// and the camera's page. While one shows, it is modal for the keyboard as the shade makes it for the pointer:
///
/// - Tab and Shift+Tab go round its own controls, whichever of them has the focus. The window would otherwise
///   hand them along its whole chain before the part could see them, out to the page beneath.
/// - The focus never rests beneath it: a key, or a page that takes the focus for itself, finds it back inside.
/// - Back dismisses it, as Escape does, and never reaches the pages beneath.
///
/// When it goes, the keyboard returns where it was before the part opened: to the control that opened it, framed
/// again where it was framed (a dialog opened from the keyboard), else to the part beneath or to the page shown.
/// A control that had the focus without its frame, as after a tap, does not get it back: nothing would show that
/// Space or Return presses it.
class ModalKeyboard : public QObject
{
    Q_OBJECT

public:
    /// The one of `window`, made on first use.
    static ModalKeyboard& Of(QQuickWindow& window);

    /// `part` keeps the keyboard from now until Release, or until it is deleted, and takes the focus. `dismiss` is
    /// what Back does there; none does nothing, as for a part that only its owner closes.
    void Hold(QQuickItem& part, std::function<void()> dismiss);
    /// `part` lets the keyboard go, whether it is on top or beneath another; nothing when it holds nothing.
    void Release(QQuickItem& part);
    /// The Back key: dismisses the part on top. False when none holds the keyboard, and Back is the page's.
    bool Back();
    /// Where the keyboard goes when no part and no opener can take it: the page shown.
    void SetHome(std::function<QQuickItem*()> home) { _home = std::move(home); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Part
    {
        QPointer<QQuickItem> Item;
        std::function<void()> Dismiss;
        /// What had the focus when the part opened, and whether it showed its frame.
        QPointer<QQuickItem> Opener;
        bool OpenerFramed = false;
        /// The control inside that had the focus last.
        QPointer<QQuickItem> Focused;
    };

    explicit ModalKeyboard(QQuickWindow& window);
    void FocusChanged();
    void Forget();
    void GiveBack(const Part& gone);
    QQuickItem* Home() const;

    QQuickWindow& _window;
    QList<Part> _parts;
    std::function<QQuickItem*()> _home;
};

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
