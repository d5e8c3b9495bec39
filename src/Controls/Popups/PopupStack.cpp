#include "Controls/Popups/PopupStack.h"

#include "Controls/KeyboardFocus.h"
#include "Core/Errors.h"

#include <QCoroFuture>

#include <QPointer>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

using namespace std::chrono_literals;

namespace Vontarel::Controls {

namespace {

constexpr auto OpenDuration = 150ms;
constexpr auto CloseDuration = 120ms;

} // namespace

PopupStack::PopupStack(QQmlEngine& engine, QQuickItem& layer, QObject* parent)
    : QObject(parent)
    , _engine(engine)
    , _layer(&layer)
{
}

PopupStack::~PopupStack() = default;

QUrl PopupStack::LayoutUrl(const QString& layout)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Vontarel/Controls/Popups/%1.qml").arg(layout));
}

QQmlComponent& PopupStack::Layout(const QUrl& layout)
{
    auto*& component = _layouts[layout];
    if (!component)
        component = new QQmlComponent(&_engine, layout, QQmlComponent::PreferSynchronous, this);
    if (component->isError())
        throw Error(
            QStringLiteral("The popup layout %1 does not load: %2").arg(layout.fileName(), component->errorString()));
    return *component;
}

PopupPage* PopupStack::CreatePage(const QUrl& layout, const QMetaObject* type,
                                  const std::function<void(PopupPage&)>& setUp)
{
    auto& component = Layout(layout);
    QObject* object = component.beginCreate(_engine.rootContext());
    auto* page = qobject_cast<PopupPage*>(object);
    if (!page || !object->metaObject()->inherits(type)) {
        delete object;
        throw Error(
            QStringLiteral("The popup layout %1 does not make a %2.").arg(layout.fileName(), type->className()));
    }
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(this);
    page->_stack = this;
    setUp(*page);
    component.completeCreate();
    return page;
}

Async<> PopupStack::WaitWhile(QPointer<PopupPage> page, std::function<bool(PopupPage::State)> condition)
{
    // A page always reports Closed before it goes, so this wait always ends. A future resolves once however often
    // the stack signals before the wait resumes; an awaited signal would resume once for each emission.
    const QPointer<PopupStack> stack = page ? page->_stack : nullptr;
    while (page && stack && condition(page->CurrentState()))
        co_await QtFuture::connect(stack.data(), &PopupStack::pageStateChanged);
}

Async<> PopupStack::Push(PopupPage* page)
{
    if (!page || page->_stack != this || page->CurrentState() != PopupPage::State::Created || !_layer)
        co_return;
    _pages.append(page);
    page->setParentItem(_layer);
    page->setSize(_layer->size());
    connect(_layer, &QQuickItem::widthChanged, page, [this, page] { page->setWidth(_layer->width()); });
    connect(_layer, &QQuickItem::heightChanged, page, [this, page] { page->setHeight(_layer->height()); });
    page->setOpacity(0);
    page->SetState(PopupPage::State::Opening);
    emit countChanged();
    if (QQuickWindow* window = _layer->window())
        ModalKeyboard::Of(*window).Hold(*page, [page = QPointer(page)] {
            if (page)
                page->Dismiss();
        });
    Animate(*page, 1, [page] {
        if (page->CurrentState() == PopupPage::State::Opening)
            page->SetState(PopupPage::State::Open);
    });
    co_await WaitWhile(page, [](auto state) { return state == PopupPage::State::Opening; });
}

Async<> PopupStack::Close(PopupPage* page)
{
    if (!page || page->_stack != this)
        co_return;
    BeginClose(*page);
    co_await UntilClosed(page);
}

Async<> PopupStack::CloseAll()
{
    QList<QPointer<PopupPage>> pages(_pages.begin(), _pages.end());
    for (const auto& page : pages) {
        if (page)
            BeginClose(*page);
    }
    for (const auto& page : pages)
        co_await UntilClosed(page);
}

Async<> PopupStack::UntilClosed(QPointer<PopupPage> page)
{
    return WaitWhile(page, [](auto state) { return state != PopupPage::State::Closed; });
}

void PopupStack::BeginClose(PopupPage& page)
{
    switch (page.CurrentState()) {
    case PopupPage::State::Created:
        Finish(page);
        return;
    case PopupPage::State::Opening:
    case PopupPage::State::Open: {
        page.SetState(PopupPage::State::Closing);
        emit countChanged();
        if (QQuickWindow* window = page.window())
            ModalKeyboard::Of(*window).Release(page);
        // A page on its way out is gone for the hand as for the keyboard: a tap during its fade reaches what shows
        // beneath, as the user sees it going.
        page.setEnabled(false);
        QPointer<PopupPage> guard(&page);
        Animate(page, 0, [this, guard] {
            if (guard)
                Finish(*guard);
        });
        return;
    }
    case PopupPage::State::Closing:
    case PopupPage::State::Closed:
        return;
    }
}

void PopupStack::Finish(PopupPage& page)
{
    _pages.removeAll(&page);
    page.setVisible(false);
    page.SetState(PopupPage::State::Closed);
    page.Closed.Raise();
    page.deleteLater();
}

void PopupStack::Animate(PopupPage& page, qreal opacity, std::function<void()> done)
{
    // The fade is for the eye only. The state moves on by the clock: animations advance with the window's frames,
    // and a window that draws nothing else would otherwise leave a page half open or half closed.
    for (auto* running : page.findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly))
        delete running;
    for (auto* pending : page.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        delete pending;
    const auto duration = opacity > 0 ? OpenDuration : CloseDuration;
    auto* animation = new QPropertyAnimation(&page, "opacity", &page);
    animation->setDuration(static_cast<int>(duration.count()));
    animation->setEndValue(opacity);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    auto* timer = new QTimer(&page);
    timer->setSingleShot(true);
    // The clock's end ends the fade as well: its frames can lag, and would go on fading a page already open.
    connect(timer, &QTimer::timeout, &page,
            [&page, timer, animation = QPointer(animation), opacity, done = std::move(done)] {
                timer->deleteLater();
                delete animation;
                page.setOpacity(opacity);
                done();
            });
    timer->start(duration);
}

QList<PopupPage*> PopupStack::Pages() const
{
    QList<PopupPage*> pages;
    for (const auto& page : _pages) {
        if (page && page->CurrentState() != PopupPage::State::Closing
            && page->CurrentState() != PopupPage::State::Closed)
            pages.append(page);
    }
    return pages;
}

bool PopupStack::IsClosing() const
{
    return std::any_of(_pages.begin(), _pages.end(),
                       [](const auto& page) { return page && page->CurrentState() == PopupPage::State::Closing; });
}

PopupPage* PopupStack::Top() const
{
    const auto pages = Pages();
    return pages.isEmpty() ? nullptr : pages.last();
}

} // namespace Vontarel::Controls
