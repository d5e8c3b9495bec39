import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Themes

// One entry of the main menu: its glyph and its name, the whole row a button.
AbstractButton {
    id: row

    required property string name
    required property string glyph

    implicitHeight: Theme.mainMenuRowHeight
    leftPadding: Theme.mainMenuRowPadding
    rightPadding: Theme.mainMenuRowPadding
    // Only the keyboard gives an entry the focus, and with it the frame: a press that a finger drags away leaves
    // none behind for Return.
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.MenuItem
    Accessible.name: name
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        color: row.down || row.visualFocus ? Theme.listViewSelectedItemBackgroundColor : Theme.transparent
        border.width: row.visualFocus ? Theme.focusBorderWidth : 0
        border.color: Theme.vontarelBlue
    }
    contentItem: RowLayout {
        spacing: 0

        FontIcon {
            Layout.preferredWidth: Theme.mainMenuIconColumnWidth
            glyph: row.glyph
            color: Theme.mainMenuIconColor
            font.pixelSize: Theme.mainMenuIconFontSize
            horizontalAlignment: Text.AlignLeft
        }
        VontarelLabel {
            Layout.fillWidth: true
            text: row.name
            color: Theme.mainMenuTextColor
            font.pixelSize: Theme.mainMenuLabelFontSize
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
