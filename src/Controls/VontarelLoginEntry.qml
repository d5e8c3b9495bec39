import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Helpers
import Vontarel.Themes

// The entry of the sign-in pages: white letters on the dark page, underlined in white, and in blue while it has
// the focus.
TextField {
    id: control

    required property string name

    implicitHeight: Theme.entryHeightRequest
    font.family: Fonts.text
    font.pixelSize: Theme.baseFontSize
    color: Theme.inverseTextColor
    placeholderTextColor: Theme.placeholderColor
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    Accessible.name: name

    background: Rectangle {
        color: Theme.basePageColor

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: control.activeFocus ? Theme.focusBorderWidth : Theme.hairlineWidth
            color: control.activeFocus ? Theme.vontarelBlue : Theme.inverseTextColor
        }
    }
}
