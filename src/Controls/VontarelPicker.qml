import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Themes

// The pick list of forms and dialogs: a rounded field that opens the list of choices, each a finger's height.
ComboBox {
    id: control

    required property string name

    implicitHeight: Theme.entryHeightRequest
    font.family: Fonts.text
    font.pixelSize: Theme.editorFontSize
    Accessible.name: name
    // Closed, the list has no use for Return: it goes on to what holds the list, a dialog's own button say, as from
    // any desktop list. Open, Return takes the highlighted choice.
    Keys.onReturnPressed: event => event.accepted = !popup.visible && KeyboardFocus.passOn(control, event.key, event.modifiers)
    Keys.onEnterPressed: event => event.accepted = !popup.visible && KeyboardFocus.passOn(control, event.key, event.modifiers)

    contentItem: Text {
        leftPadding: Theme.entryAndEditorsHorizontalPadding
        // A long choice is elided short of the indicator rather than under it.
        rightPadding: control.indicator.width + control.spacing + Theme.entryAndEditorsHorizontalPadding
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: Theme.entryTextColor
        // A choice written from right to left starts beside its caption too, as our labels do.
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    // Drawn from the icon font, as every other glyph of the kit, so that it follows the theme at any scale.
    indicator: FontIcon {
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        glyph: MirelFont.nextMonth
        rotation: 90
        font.pixelSize: control.font.pixelSize
        color: Theme.entryTextColor
    }
    background: Rectangle {
        radius: Theme.inputCornerRadius
        color: control.activeFocus || control.down ? Theme.entryAndEditorsFocusBackgroundColor : Theme.entryAndEditorsBackgroundColor
    }
    delegate: ItemDelegate {
        id: choice

        required property string modelData
        required property int index

        width: ListView.view ? ListView.view.width : implicitWidth
        height: Theme.tapSize
        highlighted: control.highlightedIndex === index
        Accessible.name: modelData

        contentItem: Text {
            text: choice.modelData
            textFormat: Text.PlainText
            font: control.font
            color: Theme.entryTextColor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
