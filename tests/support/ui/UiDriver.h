#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPointingDevice;

namespace Vontarel::Testing {

/// Drives the real UI in a real window, as a user would: finds controls by their accessible names, taps, clicks
/// and types with QtTest's input helpers, and waits for conditions, never for a time. Each test gets its own
/// window and QML engine. Run under UiTestMain, every warning that Qt or QML prints fails the test.
class UiDriver
{
public:
    explicit UiDriver(QSize size = {1280, 800});
    /// Drives a window that someone else made and owns, such as the app's; it has no page or layer of its own.
    explicit UiDriver(QQuickWindow& window);
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    QQmlEngine& Engine() { return *_engine; }
    QQuickWindow& Window() { return *_window; }
    /// Where a test puts what stands beneath the popups.
    QQuickItem& Page() { return *_page; }
    /// An item above the page, covering the window: the popups' layer.
    QQuickItem& Layer() { return *_layer; }

    void Resize(QSize size);

    /// The visible items named so, in tree order, below `within` (the whole window by default).
    QList<QQuickItem*> FindAll(const QString& name, QQuickItem* within = nullptr) const;
    /// The first of them that is not plain text, else the first; none when there is none.
    QQuickItem* Find(const QString& name, QQuickItem* within = nullptr) const;
    /// The shown items that match, in tree order: for items that Qt's own controls make and name after nothing.
    QList<QQuickItem*> FindAll(const std::function<bool(QQuickItem&)>& matches, QQuickItem* within = nullptr) const;
    /// Waits until one shows; throws when none does.
    QQuickItem& Get(const QString& name, QQuickItem* within = nullptr);

    /// A finger's tap, at the centre of the item.
    void Tap(QQuickItem& item);
    /// A mouse click, at the centre of the item.
    void Click(QQuickItem& item);
    /// A tap at a point of the window.
    void TapAt(QPointF point);
    /// Types into whatever has the focus.
    void Type(const QString& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    /// Where the keyboard went while Tab, then Shift+Tab, was pressed again and again.
    struct TabWalk
    {
        /// Each stop outside the part, as "Tab 3: Back"; none while the part kept the keyboard.
        QStringList Outside;
        /// The names of the controls reached inside it.
        QSet<QString> Inside;
    };
    /// Presses Tab, then Shift+Tab, `presses` times each, as a user going round a dialog, and notes after each press
    /// where the keyboard is.
    TabWalk TabRound(QQuickItem& part, int presses = 12);

    /// Runs the event loop until `condition` holds; false when it still does not after the test's patience.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
    /// Lets pending layout settle, so that items stand where they will be drawn.
    void Settle();

    /// Saves the window as "<build>/screenshots/<name>.png" and gives the path.
    QString Screenshot(const QString& name);

    static QString AccessibleName(const QQuickItem& item);
    /// What the item says of its value to a screen reader, beyond its name.
    static QString AccessibleDescription(const QQuickItem& item);
    /// Whether the item and all its parents are shown.
    static bool IsShown(const QQuickItem& item);

private:
    QPoint SettledCentre(QQuickItem& item);

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _ownWindow;
    QQuickWindow* _window = nullptr;
    QQuickItem* _page = nullptr;
    QQuickItem* _layer = nullptr;
    QPointingDevice* _touch = nullptr;
};

/// Checks that every shown item with an accessible name lies inside the window, and that every control is big
/// enough for a finger; `screen` names the screen in the failures.
void ExpectSound(UiDriver& ui, const QString& screen);

} // namespace Vontarel::Testing
