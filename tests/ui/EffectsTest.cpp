/*
 * Checks that the lifecycle effect reports a view's entry into and exit from the window in pairs.
 * A small QML view carries the effect, is given to the page and taken away again, and signal spies
 * count both signals. The spies are attached while the view has no parent, so the first loaded
 * can't be missed.
 */
#include "Effects/ViewLifecycleEffect.h"
#include "KitFixture.h"

#include <QQmlComponent>
#include <QSignalSpy>

namespace Vontarel::Testing {

using Effects::ViewLifecycleEffect;

namespace {

/// A view as QML attaches the effect to it.
QQuickItem* ViewWithEffect(QQmlEngine& engine)
{
    // The empty onLoaded handler is enough to make QML attach the effect. The view comes back
    // without a parent, so the caller has to delete it.
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Vontarel.Effects\nItem { ViewLifecycleEffect.onLoaded: {} }", QUrl());
    auto* view = qobject_cast<QQuickItem*>(component.create());
    EXPECT_TRUE(view) << component.errorString().toStdString();
    return view;
}

} // namespace

// Every loaded is followed by exactly one unloaded: on leaving the window, or at the view's end while it is shown.
TEST_F(KitTest, TheLifecycleEffectFollowsItsViewInAndOutOfTheWindow)
{
    QQuickItem* view = ViewWithEffect(ui.Engine());
    ASSERT_TRUE(view);
    // With false the lookup creates nothing, so it finds only an effect that QML has attached.
    auto* effect = qobject_cast<ViewLifecycleEffect*>(qmlAttachedPropertiesObject<ViewLifecycleEffect>(view, false));
    ASSERT_TRUE(effect);
    const QSignalSpy loaded(effect, &ViewLifecycleEffect::loaded);
    const QSignalSpy unloaded(effect, &ViewLifecycleEffect::unloaded);
    ui.Settle();
    EXPECT_EQ(loaded.count(), 0) << "not shown yet";
    view->setParentItem(&ui.Page());
    // Counted without settling, so the signal has to come during the change of parent itself.
    EXPECT_EQ(loaded.count(), 1);

    view->setParentItem(nullptr);
    EXPECT_EQ(unloaded.count(), 1);
    view->setParentItem(&ui.Page());
    EXPECT_EQ(loaded.count(), 2);
    // Deleted while shown, the view still owes the unloaded that matches its second loaded.
    delete view;
    EXPECT_EQ(loaded.count(), 2);
    EXPECT_EQ(unloaded.count(), 2);

    QQuickItem* hidden = ViewWithEffect(ui.Engine());
    ASSERT_TRUE(hidden);
    QObject* hiddenEffect = qmlAttachedPropertiesObject<ViewLifecycleEffect>(hidden, false);
    const QSignalSpy hiddenLoaded(hiddenEffect, SIGNAL(loaded()));
    const QSignalSpy hiddenUnloaded(hiddenEffect, SIGNAL(unloaded()));
    ui.Settle();
    delete hidden;
    EXPECT_EQ(hiddenLoaded.count(), 0);
    EXPECT_EQ(hiddenUnloaded.count(), 0) << "a view never shown is never unloaded";
}

} // namespace Vontarel::Testing
