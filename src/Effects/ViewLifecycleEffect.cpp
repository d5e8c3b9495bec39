/*
 * Turns a view's window changes into loaded and unloaded signals. Follow handles both the
 * windowChanged signal and a queued first look, and _loaded remembers which signal went out last.
 * The destructor sends the closing unloaded if the view ends while shown.
 */
#include "Effects/ViewLifecycleEffect.h"

namespace Vontarel::Effects {

ViewLifecycleEffect::ViewLifecycleEffect(QQuickItem* view)
    : QObject(view)
{
    connect(view, &QQuickItem::windowChanged, this, &ViewLifecycleEffect::Follow);
    // The view may join its window before QML attaches this.
    QMetaObject::invokeMethod(this, [this, view] { Follow(view->window()); }, Qt::QueuedConnection);
}

ViewLifecycleEffect::~ViewLifecycleEffect()
{
    if (_loaded)
        emit unloaded();
}

ViewLifecycleEffect* ViewLifecycleEffect::qmlAttachedProperties(QObject* object)
{
    auto* view = qobject_cast<QQuickItem*>(object);
    return view ? new ViewLifecycleEffect(view) : nullptr;
}

void ViewLifecycleEffect::Follow(QQuickWindow* window)
{
    const bool shown = window != nullptr;
    // Drops repeats, such as the queued look after windowChanged has already reported, or a move
    // straight from one window to another.
    if (shown == _loaded)
        return;
    _loaded = shown;
    if (shown)
        emit loaded();
    else
        emit unloaded();
}

} // namespace Vontarel::Effects
