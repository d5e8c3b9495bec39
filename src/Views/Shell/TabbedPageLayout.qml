import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Themes
import Vontarel.Views.Shell

// The bar of a tabbed page's titles over the area where the chosen tab lies.
ColumnLayout {
    id: layout

    required property TabbedPage page
    readonly property alias area: area

    anchors.fill: parent
    spacing: 0

    TabBar {
        id: bar

        Layout.fillWidth: true
        currentIndex: layout.page.currentIndex
        onCurrentIndexChanged: layout.page.currentIndex = currentIndex
        background: Rectangle {
            color: Theme.baseTabbedPageColor
        }

        Repeater {
            model: layout.page.tabTitles

            TabButton {
                id: tab

                required property string modelData

                implicitHeight: Theme.tapSize
                text: modelData
                Accessible.name: modelData
                background: Rectangle {
                    color: Theme.baseTabbedPageColor
                    border.width: tab.visualFocus ? Theme.focusBorderWidth : 0
                    border.color: Theme.vontarelBlue

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Theme.tabIndicatorHeight
                        visible: tab.checked
                        color: Theme.vontarelBlue
                    }
                }
                contentItem: VontarelLabel {
                    text: tab.text
                    font.bold: tab.checked
                    color: Theme.basePageColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }
    Item {
        id: area

        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
