import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Helpers
import Vontarel.Themes

// The one-line entry of forms and dialogs: borderless, rounded, black text that turns its ground light grey
// while it has the focus.
TextField {
    id: control

    required property string name

    implicitHeight: Theme.entryHeightRequest
    leftPadding: Theme.entryAndEditorsHorizontalPadding
    rightPadding: Theme.entryAndEditorsHorizontalPadding
    font.family: Fonts.text
    font.pixelSize: Theme.baseFontSize
    color: Theme.entryTextColor
    placeholderTextColor: Theme.placeholderColor
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    Accessible.name: name

    background: Rectangle {
        radius: Theme.inputCornerRadius
        color: control.activeFocus ? Theme.entryAndEditorsFocusBackgroundColor : Theme.entryAndEditorsBackgroundColor
    }
}
