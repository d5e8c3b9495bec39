#pragma once

// A page of tabs: a bar of the tabs' titles over the tab chosen. Each tab is a page of its own, made by name with
// its inputs as any page is, that lives as long as the tabbed page and keeps its state while another is chosen.
// The layout says where the tabs lie (tabArea); the page's class adds its tabs once its inputs are in.

#include "Views/Shell/Page.h"

namespace Vontarel::Views::Shell {

class TabbedPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each tabbed page has a class of its own.")
    Q_PROPERTY(QStringList tabTitles READ TabTitles NOTIFY tabsChanged)
    Q_PROPERTY(int currentIndex READ CurrentIndex WRITE SetCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QQuickItem* tabArea READ TabArea WRITE SetTabArea NOTIFY tabAreaChanged)

public:
    explicit TabbedPage(QQuickItem* parent = nullptr);

    QStringList TabTitles() const;
    int CurrentIndex() const { return _current; }
    void SetCurrentIndex(int index);
    QQuickItem* TabArea() const { return _area; }
    void SetTabArea(QQuickItem* area);

    /// The chosen tab comes on top with its page.
    void Appearing() override;

signals:
    void tabsChanged();
    void currentIndexChanged();
    void tabAreaChanged();

protected:
    /// Adds the page `name` as the last tab; none when it does not load.
    Page* AddTab(const QString& name, const QVariantMap& inputs = {});

private:
    void Lay(Page& tab);
    void ShowCurrent();

    QList<QPointer<Page>> _tabs;
    QPointer<QQuickItem> _area;
    int _current = 0;
};

} // namespace Vontarel::Views::Shell
