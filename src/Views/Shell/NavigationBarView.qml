import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Shell

// The page's title, and the red badge of waiting changes, shown only while there are some.
NavigationBar {
    id: bar

    implicitHeight: Theme.headerHeight

    RowLayout {
        anchors.fill: parent
        spacing: 0

        VontarelLabel {
            Layout.fillWidth: true
            text: bar.navBarTitle
            font.bold: true
            font.pixelSize: Theme.navigationTitleFontSize
            color: Theme.navigationBarTextColor
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        AbstractButton {
            Layout.fillHeight: true
            Layout.minimumWidth: Theme.tapSize
            visible: bar.badgeVisible
            padding: Theme.badgePadding
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: count.text + " " + caption.text
            onClicked: bar.pendingSyncsTapped()

            background: Rectangle {
                color: Theme.noticeColor
                border.width: parent.visualFocus ? Theme.focusBorderWidth : 0
                border.color: Theme.inverseTextColor
            }
            contentItem: Column {
                VontarelLabel {
                    id: count

                    width: parent.width
                    text: bar.unsyncedCount
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
                VontarelLabel {
                    id: caption

                    text: bar.badgeCaption
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
            }
        }
    }
}
