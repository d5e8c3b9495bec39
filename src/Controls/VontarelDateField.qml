import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Helpers
import Vontarel.Themes

// A date on a form: it looks like the entries around it, shows the date as text, and a tap opens the date
// editor, which the form's view model shows.
AbstractButton {
    id: control

    required property string name

    implicitHeight: Theme.entryHeightRequest
    leftPadding: Theme.entryAndEditorsHorizontalPadding
    rightPadding: Theme.entryAndEditorsHorizontalPadding
    font.family: Fonts.text
    font.pixelSize: Theme.baseFontSize
    Accessible.role: Accessible.Button
    Accessible.name: name

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.entryTextColor
        // A date written from right to left starts beside its caption too, as our labels do.
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.inputCornerRadius
        color: control.activeFocus || control.down ? Theme.entryAndEditorsFocusBackgroundColor : Theme.entryAndEditorsBackgroundColor
    }
}
