#pragma once

// The window's one root: the page stack under a bar with the menu button, the back button and the current page's
// navigation bar; the main menu, which opens over the pages and closes after each choice; the modal pages; and the
// layer of the popups above all.
//
// The menu's entries run here; the log upload asks for the explanation in its dialog and tells the user how it went.
//
// The open menu keeps the keyboard (Controls::ModalKeyboard): Tab and the arrows go round its entries, each framed
// as it is reached, and Return or Space runs the framed one; Escape and Back close it. Opened by a tap it frames
// none until the first key; opened from the keyboard, with its button framed, it frames its first entry.
//
// Back goes back a page only while nothing holds the keyboard: under a dialog, the menu or the camera's page it
// dismisses that, and the page beneath stays.

#include "ViewModels/Shell/LogUploadViewModel.h"
#include "ViewModels/Shell/MainMenuViewModel.h"
#include "Views/Shell/PageStack.h"

#include <QQuickItem>

namespace Vontarel::Views::Shell {

class RootFlyoutPage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vontarel::ViewModels::Shell::MainMenuViewModel* viewModel READ ViewModel CONSTANT)
    Q_PROPERTY(Vontarel::Views::Shell::PageStack* pageStack READ Pages CONSTANT)
    /// Where the layout puts the pages, the modal pages and the popups.
    Q_PROPERTY(QQuickItem* pageArea READ PageArea WRITE SetPageArea NOTIFY layersChanged)
    Q_PROPERTY(QQuickItem* modalLayer READ ModalLayer WRITE SetModalLayer NOTIFY layersChanged)
    Q_PROPERTY(QQuickItem* popupLayer READ PopupLayer WRITE SetPopupLayer NOTIFY layersChanged)
    /// Where the current page's navigation bar goes, and the menu's panel.
    Q_PROPERTY(QQuickItem* titleSlot READ TitleSlot WRITE SetTitleSlot NOTIFY layersChanged)
    Q_PROPERTY(QQuickItem* menu READ Menu WRITE SetMenu NOTIFY layersChanged)
    Q_PROPERTY(bool hasNavigationBar READ HasNavigationBar NOTIFY titleViewChanged)
    /// Whether the menu is open. Its entries are made at each opening and go when it closes: no opening inherits
    /// from an earlier one the entry that had the keyboard.
    Q_PROPERTY(bool isPresented READ IsPresented WRITE SetIsPresented NOTIFY isPresentedChanged)

public:
    explicit RootFlyoutPage(QQuickItem* parent = nullptr);

    ViewModels::Shell::MainMenuViewModel* ViewModel() const { return _viewModel; }
    PageStack* Pages() const { return _pages; }
    QQuickItem* PageArea() const { return _pageArea; }
    void SetPageArea(QQuickItem* area);
    QQuickItem* ModalLayer() const { return _pages->ModalLayer(); }
    void SetModalLayer(QQuickItem* layer);
    QQuickItem* PopupLayer() const { return _popupLayer; }
    void SetPopupLayer(QQuickItem* layer);
    QQuickItem* TitleSlot() const { return _titleSlot; }
    void SetTitleSlot(QQuickItem* slot);
    QQuickItem* Menu() const { return _menu; }
    void SetMenu(QQuickItem* menu)
    {
        _menu = menu;
        emit layersChanged();
    }
    bool HasNavigationBar() const { return _titleView != nullptr; }
    /// Whether the menu is open.
    bool IsPresented() const { return _isPresented; }
    void SetIsPresented(bool presented);

    /// A tap, Enter or Space on a menu entry: runs it, then closes the menu.
    Q_INVOKABLE void itemSelected(int index);
    /// The Back key: dismisses what holds the keyboard, else goes back a page.
    Q_INVOKABLE void back();

signals:
    void layersChanged();
    void isPresentedChanged();
    void titleViewChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void ShowTitleView();
    Async<> SelectAsync(int index);
    Async<> AskForLogsAsync();

    PageStack* _pages;
    ViewModels::Shell::MainMenuViewModel* _viewModel;
    ViewModels::Shell::LogUploadViewModel _logUpload;
    QPointer<QQuickItem> _pageArea;
    QPointer<QQuickItem> _popupLayer;
    QPointer<QQuickItem> _titleSlot;
    QPointer<QQuickItem> _menu;
    QPointer<QQuickItem> _titleView;
    QPointer<Page> _titled;
    bool _isPresented = false;
};

} // namespace Vontarel::Views::Shell
