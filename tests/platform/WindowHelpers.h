#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>

#include <functional>

/// Finding and pressing the items of a real window, as a user would.
namespace Vontarel::Testing {

/// The first visible item under `root`, delegates included, that matches.
inline QQuickItem* FindItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (matches(root))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = FindItem(child, matches))
            return found;
    return nullptr;
}

inline QQuickItem* FindNamed(QQuickWindow& window, const QString& objectName)
{
    return FindItem(window.contentItem(), [&](QQuickItem* item) { return item->objectName() == objectName; });
}

inline void Click(QQuickWindow& window, QQuickItem* item, bool twice = false)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (twice)
        QTest::mouseDClick(&window, Qt::LeftButton, {}, centre);
    else
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
}

} // namespace Vontarel::Testing
