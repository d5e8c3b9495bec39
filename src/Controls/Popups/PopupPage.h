#pragma once

// The base of every dialog: a page that the popup stack lays over the whole window. It dims what lies beneath
// and takes every tap, key and wheel turn meant for it, so the screen behind cannot be used while it is open; a
// tap on the dimmed area does nothing. Its C++ class holds what it shows and what its buttons do; its QML file
// only lays it out.
//
// The keyboard stays inside (ModalKeyboard): Tab goes round its controls, Escape and Back are the close icon (the
// busy dialog has none, and ignores both), and Return presses the button that shows the keyboard's frame, or else
// the dialog's own button (its primary one), as in any desktop dialog. A multi-line editor keeps Return for its new
// lines; Ctrl+Return reaches the dialog from there.
//
// A dialog answers once: BeginAnswer lets the first press of any of its buttons through and refuses the rest,
// and a dialog that is closing answers nothing. It closes itself by handle, so whatever has been opened above it
// stays, and Closed tells its caller that it has gone, whichever way it went.

#include "Controls/Event.h"

#include <QPointer>
#include <QQuickItem>

namespace Vontarel::Controls {

class PopupStack;

class PopupPage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dialogTitle READ DialogTitle CONSTANT)

public:
    enum class State { Created, Opening, Open, Closing, Closed };

    explicit PopupPage(QQuickItem* parent = nullptr);
    ~PopupPage() override;

    State CurrentState() const { return _state; }
    const QString& DialogTitle() const { return _dialogTitle; }

    /// Raised once when the page has left the stack, whoever closed it.
    Event<> Closed{"Closed"};

signals:
    /// Internal: the stack and those who wait on a push or a close follow the state by it.
    void stateChanged();

protected:
    /// False when the page has answered already or is on its way out: a second tap does nothing.
    bool BeginAnswer();
    /// Closes this page, and only this one.
    void CloseSelf();
    /// The one answer: raises `event` and closes, unless the page has answered already or is on its way out.
    template <typename... Args>
    void Answer(Event<Args...>& event, const Args&... args)
    {
        if (!BeginAnswer())
            return;
        event.Raise(args...);
        CloseSelf();
    }
    /// The one answer of a page that reports nothing: it closes.
    void Answer()
    {
        if (BeginAnswer())
            CloseSelf();
    }
    /// What Escape does: the same as the close icon, where the dialog has one.
    virtual void Dismiss() {}
    /// What Return does: presses the button that shows the keyboard's frame, else the dialog's own button.
    void PressDefault();

    void SetDialogTitle(QString title) { _dialogTitle = std::move(title); }

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override;
#endif

private:
    friend class PopupStack;

    void SetState(State state);

    QPointer<PopupStack> _stack;
    State _state = State::Created;
    bool _answered = false;
    QString _dialogTitle;
};

} // namespace Vontarel::Controls
