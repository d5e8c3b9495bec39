#pragma once

// The popups of one window, from the lowest to the one on top. Pages are pushed and closed by handle: closing
// one never touches another, closing one twice or closing one that is gone does nothing, and whoever waits on a
// push or a close is always resumed, even when the page goes another way meanwhile.
//
// The stack owns its pages from Create until they have closed.

#include "Controls/Popups/PopupPage.h"
#include "Core/Async.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QQmlComponent;
class QQmlEngine;

namespace Vontarel::Controls {

class PopupStack : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    /// Lays the popups over `layer`, an item that covers the window above every page.
    PopupStack(QQmlEngine& engine, QQuickItem& layer, QObject* parent = nullptr);
    ~PopupStack() override;

    /// Builds a page from its layout file among the popups' layouts. `setUp` gives it its inputs before its
    /// bindings first run. Throws when the layout does not load.
    template <typename Page>
    Page* Create(const QString& layout, const std::function<void(Page&)>& setUp)
    {
        return Create<Page>(LayoutUrl(layout), setUp);
    }
    /// The same with a layout of another module, for a page that the head of the app brings.
    template <typename Page>
    Page* Create(const QUrl& layout, const std::function<void(Page&)>& setUp)
    {
        return static_cast<Page*>(CreatePage(layout, &Page::staticMetaObject,
                                             [&setUp](PopupPage& page) { setUp(static_cast<Page&>(page)); }));
    }

    /// Shows the page on top, with the focus inside it. Ends when it is shown, or when it closed before that.
    Async<> Push(PopupPage* page);
    /// Closes this page only. Ends when it has gone.
    Async<> Close(PopupPage* page);
    /// Closes every page. Ends when all have gone.
    Async<> CloseAll();
    /// Ends once the page has closed, whichever way it went: at once for one that has gone already.
    static Async<> UntilClosed(QPointer<PopupPage> page);

    /// The open pages, the one on top last. Pages on their way out are not among them.
    QList<PopupPage*> Pages() const;
    int Count() const { return static_cast<int>(Pages().size()); }
    /// Whether no page is left, none on its way out either.
    bool IsEmpty() const { return _pages.isEmpty(); }
    /// Whether a page fades out now: its answer reaches its caller once it has gone.
    bool IsClosing() const;
    PopupPage* Top() const;

signals:
    void countChanged();
    /// A page of this stack has moved on. Waits listen here rather than on the page: a signal awaited on the
    /// page itself is lost when the page is deleted before the waiting coroutine is resumed.
    void pageStateChanged();

private:
    static QUrl LayoutUrl(const QString& layout);
    PopupPage* CreatePage(const QUrl& layout, const QMetaObject* type, const std::function<void(PopupPage&)>& setUp);
    QQmlComponent& Layout(const QUrl& layout);
    void Animate(PopupPage& page, qreal opacity, std::function<void()> done);
    void BeginClose(PopupPage& page);
    void Finish(PopupPage& page);
    static Async<> WaitWhile(QPointer<PopupPage> page, std::function<bool(PopupPage::State)> condition);

    QQmlEngine& _engine;
    QPointer<QQuickItem> _layer;
    QHash<QUrl, QQmlComponent*> _layouts;
    QList<QPointer<PopupPage>> _pages;
};

} // namespace Vontarel::Controls
