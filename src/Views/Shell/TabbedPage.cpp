/*
 * Keeps a list of tab pages laid over one shared area and shows the chosen one by visibility
 * alone, so switching neither makes nor destroys a page. AddTab makes a page, lays it out hidden
 * and appends it; ShowCurrent then decides what is seen, as it does after SetCurrentIndex. The
 * list holds weak pointers, so each walk over it skips tabs already gone.
 */
#include "Views/Shell/TabbedPage.h"

#include "Core/Errors.h"
#include "Logging/Logger.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace Vontarel::Views::Shell {

TabbedPage::TabbedPage(QQuickItem* parent)
    : Page(parent)
{
}

QStringList TabbedPage::TabTitles() const
{
    QStringList titles;
    for (const auto& tab : _tabs)
        if (tab)
            titles.append(tab->Title());
    return titles;
}

void TabbedPage::SetCurrentIndex(int index)
{
    // With two tabs, -1 and 2 are ignored; so is the index already chosen, which keeps Appearing
    // from running again for a tab already on top.
    if (index == _current || index < 0 || index >= _tabs.size())
        return;
    _current = index;
    ShowCurrent();
    emit currentIndexChanged();
    if (auto* tab = _tabs[_current].data())
        tab->Appearing();
}

void TabbedPage::SetTabArea(QQuickItem* area)
{
    if (area == _area)
        return;
    _area = area;
    for (const auto& tab : _tabs)
        if (tab)
            Lay(*tab);
    emit tabAreaChanged();
}

void TabbedPage::Appearing()
{
    // The index starts at 0 even while the list is empty, hence the bound check.
    if (_current < _tabs.size() && _tabs[_current])
        _tabs[_current]->Appearing();
}

Page* TabbedPage::AddTab(const QString& name, const QVariantMap& inputs)
{
    // Tabs are made while the page completes, inside the engine: a tab that fails is logged, not thrown.
    QQmlEngine* engine = qmlEngine(this);
    if (!engine) {
        Logger::Error("The tab {0} has no engine to be made in.", name);
        return nullptr;
    }
    QQmlComponent layout(engine, PageSource(name), QQmlComponent::PreferSynchronous);
    Page* tab = nullptr;
    try {
        if (layout.isError())
            throw Error(layout.errorString());
        tab = MakePage(layout, qmlContext(this), name, inputs, [this](Page& made) {
            made.setParent(this);
            Lay(made);
            made.setVisible(false);
        });
    } catch (const std::exception& failure) {
        Logger::Error(failure, "The tab {0} does not load.", name);
        return nullptr;
    }
    _tabs.append(tab);
    connect(tab, &Page::titleChanged, this, &TabbedPage::tabsChanged);
    // The first tab added has index 0, the initial choice, and becomes visible here; later ones
    // stay hidden until chosen.
    ShowCurrent();
    emit tabsChanged();
    return tab;
}

void TabbedPage::Lay(Page& tab)
{
    QQuickItem* area = _area ? _area.data() : this;
    // Without this the former area would go on resizing the tab after it has moved.
    if (QQuickItem* before = tab.parentItem())
        disconnect(before, nullptr, &tab, nullptr);
    tab.setParentItem(area);
    tab.setSize(area->size());
    connect(area, &QQuickItem::widthChanged, &tab, [&tab, area] { tab.setWidth(area->width()); });
    connect(area, &QQuickItem::heightChanged, &tab, [&tab, area] { tab.setHeight(area->height()); });
}

void TabbedPage::ShowCurrent()
{
    for (qsizetype index = 0; index < _tabs.size(); ++index)
        if (_tabs[index])
            _tabs[index]->setVisible(index == _current);
}

} // namespace Vontarel::Views::Shell
