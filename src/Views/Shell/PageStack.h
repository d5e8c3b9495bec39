#pragma once

// The window's pages: one stack of pages under the navigation bar, and over everything the modal pages. Only the
// top page of each shows; the pages beneath keep their state until they come back on top or close. Pages are
// made from their QML files by name and closed by handle (App::INavigator), so a page that closes itself never
// takes another with it, and the back button closes the top page only.

#include "App/INavigator.h"
#include "Views/Shell/Page.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>

class QQmlComponent;

namespace Vontarel::Views::Shell {

class PageStack : public QQuickItem, public App::INavigator
{
    Q_OBJECT
    QML_ELEMENT
    /// Where the modal pages go: an item above the navigation bar that covers the window.
    Q_PROPERTY(QQuickItem* modalLayer READ ModalLayer WRITE SetModalLayer NOTIFY modalLayerChanged)
    /// The page on top of the stack under the bar, whatever modal page covers it.
    Q_PROPERTY(Vontarel::Views::Shell::Page* current READ Current NOTIFY currentChanged)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY currentChanged)
    Q_PROPERTY(bool modalShown READ ModalShown NOTIFY currentChanged)

public:
    explicit PageStack(QQuickItem* parent = nullptr);
    ~PageStack() override;

    QQuickItem* ModalLayer() const { return _modalLayer; }
    void SetModalLayer(QQuickItem* layer);
    Page* Current() const;
    bool CanGoBack() const { return _pages.size() > 1; }
    bool ModalShown() const { return !_modals.isEmpty(); }
    /// The open pages, modal ones last, the top one of each list last.
    QList<Page*> Pages() const;

    App::PageHandle Push(const QString& page, const QVariantMap& inputs = {}) override;
    App::PageHandle PushModal(const QString& page, const QVariantMap& inputs = {}) override;
    App::PageHandle Reset(const QString& page, const QVariantMap& inputs = {}) override;
    App::PageHandle Replace(App::PageHandle handle, const QString& page, const QVariantMap& inputs = {}) override;
    void Close(App::PageHandle handle) override;
    bool IsOpen(App::PageHandle handle) const override;

    /// The back button and the Back key: closes the top modal page, else the top page unless it is the last.
    Q_INVOKABLE void back();

signals:
    void modalLayerChanged();
    void currentChanged();

private:
    Page* Make(const QString& name, const QVariantMap& inputs, QQuickItem& layer);
    void Insert(QList<QPointer<Page>>& list, qsizetype at, Page* page);
    void Drop(Page* page);
    void Update();
    QQmlComponent& Component(const QString& name);
    const QObject* Owner() const;

    QPointer<QQuickItem> _modalLayer;
    QList<QPointer<Page>> _pages;
    QList<QPointer<Page>> _modals;
    QHash<QString, QQmlComponent*> _components;
    QPointer<Page> _top;
    App::PageHandle _lastHandle = 0;
};

} // namespace Vontarel::Views::Shell
