#pragma once

// The base of every page of the window. Its C++ class holds the page's view model and handlers, its QML file only
// lays it out. The page stack makes it, gives it its handle and its inputs, and tells it when it comes on top.
//
// A page with a navigation bar makes one (NavigationBarView) as its title view, which the window shows in its bar
// while the page is on top; a page without one, such as the login page, covers the bar's place too.

#include "App/INavigator.h"

#include <QQuickItem>

namespace Vontarel::Controls {
class PopupStack;
}
class QQmlComponent;
class QQmlContext;

namespace Vontarel::Views::Shell {

class Page : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each page has a class of its own.")
    /// The page's navigation bar, which the window shows above it; none for a page without one.
    Q_PROPERTY(QQuickItem* titleView READ TitleView WRITE SetTitleView NOTIFY titleViewChanged)
    /// What a tab that holds the page is called.
    Q_PROPERTY(QString title READ Title WRITE SetTitle NOTIFY titleChanged)

public:
    explicit Page(QQuickItem* parent = nullptr);

    App::PageHandle Handle() const { return _handle; }
    QQuickItem* TitleView() const { return _titleView; }
    void SetTitleView(QQuickItem* view);
    const QString& Title() const { return _title; }
    void SetTitle(const QString& title);
    /// Called each time the page comes on top of its stack, the first time included.
    virtual void Appearing() {}

signals:
    void titleViewChanged();
    void titleChanged();

protected:
    /// Closes this page only.
    void CloseSelf();

private:
    friend class PageStack;

    App::PageHandle _handle = 0;
    QPointer<QQuickItem> _titleView;
    QString _title;
};

/// The layout of the page `name` ("Area/NamePage"): NamePageView.qml of the module Vontarel.Views.Area.
QUrl PageSource(const QString& name);
/// Makes a page from its layout. Its inputs are set, and `place` lays it, before its bindings first run. Throws
/// when the layout does not load or does not make a page.
Page* MakePage(QQmlComponent& layout, QQmlContext* context, const QString& name, const QVariantMap& inputs,
               const std::function<void(Page&)>& place);

/// Where the pages find the window's popups. The head sets it while its window stands.
void SetPopups(Controls::PopupStack* popups);
Controls::PopupStack& Popups();
/// The window's pages.
App::INavigator& Navigator();
/// Shows a message box and returns at once; the dialog closes itself.
void ShowMessage(const QString& message, const QString& title);

} // namespace Vontarel::Views::Shell
