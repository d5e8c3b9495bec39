#pragma once

// Tells a view when it enters a window and when it leaves one, for views that hold something only while they
// are shown. QML attaches it: `ViewLifecycleEffect.onLoaded: ...`. Leaving the window and the view's end both
// count as unloaded, so every loaded is followed by exactly one unloaded.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace Vontarel::Effects {

class ViewLifecycleEffect : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ViewLifecycleEffect is attached to a view.")
    QML_ATTACHED(ViewLifecycleEffect)

public:
    explicit ViewLifecycleEffect(QQuickItem* view);
    ~ViewLifecycleEffect() override;

    static ViewLifecycleEffect* qmlAttachedProperties(QObject* object);

    bool IsLoaded() const { return _loaded; }

signals:
    void loaded();
    void unloaded();

private:
    void Follow(QQuickWindow* window);

    bool _loaded = false;
};

} // namespace Vontarel::Effects
