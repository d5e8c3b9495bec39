import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Themes

// The multi-line editor of forms and dialogs, at a fixed height; a longer text scrolls inside it. Like the entry
// it turns light grey while it has the focus. Give the editor the focus, and its text area has it. Tab and
// Shift+Tab go on to the next field and back, as from any other input: a tab character is no use in these texts,
// and typed it would leave the fields after the editor out of the keyboard's reach.
FocusScope {
    id: control

    required property string name
    property alias text: area.text

    implicitHeight: Theme.editorHeightRequest

    Rectangle {
        anchors.fill: parent
        radius: Theme.inputCornerRadius
        color: area.activeFocus ? Theme.entryAndEditorsFocusBackgroundColor : Theme.entryAndEditorsBackgroundColor
    }

    ScrollView {
        anchors.fill: parent
        focus: true

        TextArea {
            id: area

            focus: true
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            leftPadding: Theme.entryAndEditorsHorizontalPadding
            rightPadding: Theme.entryAndEditorsHorizontalPadding
            font.family: Fonts.text
            font.pixelSize: Theme.editorFontSize
            color: Theme.entryTextColor
            placeholderTextColor: Theme.placeholderColor
            selectByMouse: true
            Accessible.name: control.name
            background: null
            Keys.onTabPressed: event => KeyboardFocus.moveOn(area, event.key, event.modifiers)
            Keys.onBacktabPressed: event => KeyboardFocus.moveOn(area, event.key, event.modifiers)
        }
    }
}
