import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Themes

// A glyph that acts as a button. Its tap area is a finger's, 44 by 44, however small the glyph; it takes the
// keyboard focus and answers Space like any button.
AbstractButton {
    id: control

    required property string glyph
    required property string name
    property color color: Theme.inverseTextColor
    property real glyphSize: Theme.dialogsIconsSize

    implicitWidth: Theme.tapSize
    implicitHeight: Theme.tapSize
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: name

    contentItem: FontIcon {
        glyph: control.glyph
        font.pixelSize: control.glyphSize
        color: control.color
        opacity: control.enabled ? 1 : 0.4
    }
    background: Rectangle {
        color: Theme.transparent
        radius: Theme.buttonCornerRadius
        border.width: control.visualFocus ? Theme.focusBorderWidth : 0
        border.color: control.color
    }
}
