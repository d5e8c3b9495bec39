import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Themes

// A value shown where the user may be allowed to edit it: while enabled a button that asks for its editor, lit
// while pressed and framed while it has the keyboard's focus; otherwise plain text to a screen reader, out of the
// tab order.
AbstractButton {
    id: control

    focusPolicy: enabled ? Qt.StrongFocus : Qt.NoFocus
    Accessible.role: enabled ? Accessible.Button : Accessible.StaticText

    background: Rectangle {
        color: control.pressed ? Theme.listViewSelectedItemBackgroundColor : Theme.transparent
        border.width: control.visualFocus ? Theme.focusBorderWidth : 0
        border.color: Theme.vontarelBlue
    }
}
