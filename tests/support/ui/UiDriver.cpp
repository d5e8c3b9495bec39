#include "support/ui/UiDriver.h"

#include "Controls/Kit.h"
#include "Core/Errors.h"
#include "support/Await.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace Vontarel::Testing {

namespace {

/// Visits the item and all below it. Reading an item's properties can run bindings that make or destroy
/// delegates, so the walk holds what it has yet to visit weakly.
void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    visit(item);
    const auto children = item->childItems();
    const QList<QPointer<QQuickItem>> pending(children.begin(), children.end());
    for (const auto& child : pending) {
        if (child)
            Walk(child, visit);
    }
}

QPoint Centre(const QQuickItem& item)
{
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

/// Qt keeps every registered input device until the process ends, so one serves all the drivers of a run.
QPointingDevice* TouchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

} // namespace

UiDriver::UiDriver(QSize size)
    : _engine(std::make_unique<QQmlEngine>())
    , _ownWindow(std::make_unique<QQuickWindow>())
    , _window(_ownWindow.get())
    , _touch(TouchScreen())
{
    Controls::InitializeKit(*_engine);
    _window->resize(size);
    _window->setColor(Qt::black);
    _page = new QQuickItem(_window->contentItem());
    _layer = new QQuickItem(_window->contentItem());
    for (auto* item : {_page, _layer}) {
        item->setSize(_window->contentItem()->size());
        QObject::connect(_window->contentItem(), &QQuickItem::widthChanged, item,
                         [item, this] { item->setWidth(_window->contentItem()->width()); });
        QObject::connect(_window->contentItem(), &QQuickItem::heightChanged, item,
                         [item, this] { item->setHeight(_window->contentItem()->height()); });
    }
    _window->show();
    if (!QTest::qWaitForWindowExposed(_window))
        throw Error("The test window does not show.");
}

UiDriver::UiDriver(QQuickWindow& window)
    : _window(&window)
    , _touch(TouchScreen())
{
    if (!QTest::qWaitForWindowExposed(_window))
        throw Error("The app's window does not show.");
}

UiDriver::~UiDriver()
{
    _ownWindow.reset();
    _engine.reset();
}

void UiDriver::Resize(QSize size)
{
    _window->resize(size);
    if (!WaitUntil([&] { return _window->contentItem()->size() == QSizeF(size); }))
        throw Error("The test window does not take its new size.");
    Settle();
}

namespace {

QVariant Accessible(const QQuickItem& item, const char* property)
{
    // QML keeps an item's Accessible properties in an attached object among its children.
    for (auto* child : item.children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child->property(property);
    }
    return {};
}

} // namespace

QString UiDriver::AccessibleName(const QQuickItem& item)
{
    return Accessible(item, "name").toString();
}

QString UiDriver::AccessibleDescription(const QQuickItem& item)
{
    return Accessible(item, "description").toString();
}

bool UiDriver::IsShown(const QQuickItem& item)
{
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        if (!each->isVisible() || each->opacity() <= 0)
            return false;
    }
    return true;
}

QList<QQuickItem*> UiDriver::FindAll(const QString& name, QQuickItem* within) const
{
    return FindAll([&](QQuickItem& item) { return AccessibleName(item) == name; }, within);
}

QList<QQuickItem*> UiDriver::FindAll(const std::function<bool(QQuickItem&)>& matches, QQuickItem* within) const
{
    QList<QPointer<QQuickItem>> matched;
    Walk(within ? within : _window->contentItem(), [&](QQuickItem* item) {
        if (IsShown(*item) && matches(*item))
            matched.append(item);
    });
    QList<QQuickItem*> found;
    for (const auto& item : matched) {
        if (item)
            found.append(item);
    }
    return found;
}

QQuickItem* UiDriver::Find(const QString& name, QQuickItem* within) const
{
    // A control is usually named after the caption beside it: the control is what a user would reach for.
    const auto found = FindAll(name, within);
    for (auto* item : found) {
        if (Accessible(*item, "role").toInt() != QAccessible::StaticText)
            return item;
    }
    return found.isEmpty() ? nullptr : found.first();
}

QQuickItem& UiDriver::Get(const QString& name, QQuickItem* within)
{
    QQuickItem* item = nullptr;
    if (!WaitUntil([&] { return (item = Find(name, within)) != nullptr; }))
        throw Error("Nothing named \"" + name + "\" shows.");
    return *item;
}

void UiDriver::Settle()
{
    QTest::qWait(0);
    if (QQuickTest::qIsPolishScheduled(_window))
        QQuickTest::qWaitForPolish(_window);
}

QPoint UiDriver::SettledCentre(QQuickItem& item)
{
    // Settling runs bindings and layouts, which may remove the item: a test that taps it then has lost a race.
    const QPointer<QQuickItem> guard(&item);
    Settle();
    if (!guard)
        throw Error("The item to press went while the window settled.");
    return Centre(item);
}

void UiDriver::Tap(QQuickItem& item)
{
    TapAt(SettledCentre(item));
}

void UiDriver::TapAt(QPointF point)
{
    QTest::touchEvent(_window, _touch).press(0, point.toPoint(), _window);
    QTest::touchEvent(_window, _touch).release(0, point.toPoint(), _window);
    Settle();
}

void UiDriver::Click(QQuickItem& item)
{
    QTest::mouseClick(_window, Qt::LeftButton, Qt::NoModifier, SettledCentre(item));
    Settle();
}

void UiDriver::Type(const QString& text)
{
    for (const QChar letter : text) {
        // A key of another script, such as a Persian digit, comes as its own key code with its text, as a desktop
        // keyboard sends it.
        if (letter.unicode() < 0x80)
            QTest::keyClick(_window, letter.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, _window, Qt::Key(letter.unicode()), QString(letter), Qt::NoModifier);
    }
    Settle();
}

void UiDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The window's shortcuts, Back among them, answer only in the window that has the desktop's focus, as the one
    // a user types into has.
    if (QGuiApplication::focusWindow() != _window) {
        _window->requestActivate();
        if (!QTest::qWaitForWindowActive(_window))
            throw Error("The test window does not take the keyboard.");
    }
    QTest::keyClick(_window, key, modifiers);
    Settle();
}

UiDriver::TabWalk UiDriver::TabRound(QQuickItem& part, int presses)
{
    TabWalk walk;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
        for (int press = 1; press <= presses; ++press) {
            Press(key);
            const QQuickItem* focused = _window->activeFocusItem();
            const QString name = focused ? AccessibleName(*focused) : QStringLiteral("nothing");
            if (focused && (focused == &part || part.isAncestorOf(focused))) {
                if (focused != &part)
                    walk.Inside.insert(name);
            } else {
                walk.Outside.append(QStringLiteral("%1 %2: %3")
                                        .arg(key == Qt::Key_Tab ? "Tab" : "Shift+Tab")
                                        .arg(press)
                                        .arg(name.isEmpty() ? QString(focused->metaObject()->className()) : name));
            }
        }
    return walk;
}

bool UiDriver::WaitUntil(const std::function<bool()>& condition)
{
    return Testing::WaitUntil(condition);
}

QString UiDriver::Screenshot(const QString& name)
{
    Settle();
    const QDir folder(QStringLiteral(VONTAREL_SCREENSHOT_DIR));
    folder.mkpath(".");
    const QString path = folder.filePath(name + ".png");
    if (!_window->grabWindow().save(path))
        throw Error("Cannot save " + path);
    return path;
}

void ExpectSound(UiDriver& ui, const QString& screen)
{
    const QRectF window(QPointF(0, 0), ui.Window().size());
    // `shown` is what the clipping items around an item leave of the window: a row that a list or a scroll view has
    // moved out of its viewport is not on screen, and one it cuts is on screen only as far as it shows.
    std::function<void(QQuickItem*, QRectF)> walk = [&](QQuickItem* item, QRectF shown) {
        if (!UiDriver::IsShown(*item))
            return;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QString name = UiDriver::AccessibleName(*item);
        // What a viewport leaves of an item at its edge can be thinner than the pixel that the check allows for:
        // nothing of it then shows.
        const QRectF visible = box.intersected(shown).adjusted(1, 1, -1, -1);
        if (!name.isEmpty() && item->width() > 0 && visible.isValid()) {
            EXPECT_TRUE(window.contains(visible))
                << screen.toStdString() << ": " << name.toStdString() << " lies outside the window";
            // A disabled control takes no tap, however small: a read-only row, say.
            const bool tappable
                = item->isEnabled() && (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextField"));
            if (tappable)
                EXPECT_GE(qMin(box.width(), box.height()), 44) << screen.toStdString() << ": " << name.toStdString();
        }
        if (item->clip())
            shown = shown.intersected(box);
        for (QQuickItem* child : item->childItems())
            walk(child, shown);
    };
    walk(ui.Window().contentItem(), QRectF(-1e6, -1e6, 2e6, 2e6));
}

} // namespace Vontarel::Testing
