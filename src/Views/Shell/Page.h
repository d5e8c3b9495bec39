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

namespace Vontarel::Views::Shell {

class Page : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each page has a class of its own.")
    /// The page's navigation bar, which the window shows above it; none for a page without one.
    Q_PROPERTY(QQuickItem* titleView READ TitleView WRITE SetTitleView NOTIFY titleViewChanged)

public:
    explicit Page(QQuickItem* parent = nullptr);

    App::PageHandle Handle() const { return _handle; }
    QQuickItem* TitleView() const { return _titleView; }
    void SetTitleView(QQuickItem* view);
    /// Called each time the page comes on top of its stack, the first time included.
    virtual void Appearing() {}

signals:
    void titleViewChanged();

protected:
    /// Closes this page only.
    void CloseSelf();

private:
    friend class PageStack;

    App::PageHandle _handle = 0;
    QPointer<QQuickItem> _titleView;
};

/// Where the pages find the window's popups. The head sets it while its window stands.
void SetPopups(Controls::PopupStack* popups);
Controls::PopupStack& Popups();
/// The window's pages.
App::INavigator& Navigator();
/// Shows a message box and returns at once; the dialog closes itself.
void ShowMessage(const QString& message, const QString& title);

} // namespace Vontarel::Views::Shell
