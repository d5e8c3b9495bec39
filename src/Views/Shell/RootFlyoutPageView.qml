import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Shell

// The window: the bar (menu button, back button, the page's navigation bar) over the pages, the menu over both,
// then the modal pages and the popups above everything.
RootFlyoutPage {
    id: root

    pageArea: area
    titleSlot: titleSlot
    modalLayer: modals
    popupLayer: popups
    menu: menuPanel

    Rectangle {
        anchors.fill: parent
        color: Theme.basePageColor
    }

    Rectangle {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        height: root.hasNavigationBar ? Theme.headerHeight : 0
        visible: root.hasNavigationBar
        color: Theme.vontarelBlue

        RowLayout {
            anchors.fill: parent
            anchors.rightMargin: Theme.pageSpacing
            spacing: 0

            IconButton {
                glyph: MirelFont.menu
                name: AppResources.titleMainMenu
                color: Theme.navigationBarTextColor
                onClicked: root.isPresented = true
            }
            IconButton {
                visible: root.pageStack.canGoBack
                glyph: MirelFont.back
                name: AppResources.buttonBack
                color: Theme.navigationBarTextColor
                onClicked: root.pageStack.back()
            }
            Item {
                id: titleSlot

                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    Item {
        id: area

        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    Item {
        anchors.fill: parent
        visible: root.isPresented

        Rectangle {
            anchors.fill: parent
            color: Theme.dialogsShimBackgroundColor

            TapHandler {
                onTapped: root.isPresented = false
            }
        }
        FocusScope {
            id: menuPanel

            width: Math.min(Theme.mainMenuWidth, parent.width)
            height: parent.height
            Keys.onEscapePressed: root.isPresented = false
            Accessible.name: AppResources.titleMainMenu

            Loader {
                anchors.fill: parent
                focus: true
                active: root.isPresented

                sourceComponent: MainMenuPage {
                    entries: root.viewModel.MainMenuEntries
                    onSelected: index => root.itemSelected(index)
                }
            }
        }
    }

    Item {
        id: modals

        anchors.fill: parent
    }

    Item {
        id: popups

        anchors.fill: parent
    }

    Shortcut {
        sequences: [StandardKey.Back]
        onActivated: root.back()
    }
}
