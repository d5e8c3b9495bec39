import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Controls
import Vontarel.Themes

// A text that opens a link: it takes a tap, Enter and Space, and its tap area is a finger's high.
AbstractButton {
    id: link

    implicitHeight: Math.max(Theme.tapSize, label.implicitHeight)
    implicitWidth: label.implicitWidth
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Link
    Accessible.name: text

    contentItem: VontarelLabel {
        id: label

        text: link.text
        color: Theme.overImageHighlightedColor
        font.underline: true
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    background: Rectangle {
        color: Theme.transparent
        border.width: link.visualFocus ? Theme.focusBorderWidth : 0
        border.color: Theme.inverseTextColor
    }
}
