import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Helpers
import Vontarel.Themes

// The search bar above a list: white text on the page, a magnifier before it. Each edit reports the text.
TextField {
    id: bar

    required property string placeholder

    implicitHeight: Theme.searchBarHeight
    leftPadding: Theme.searchBarHeight
    rightPadding: Theme.searchBarPadding
    placeholderText: placeholder
    font.family: Fonts.text
    font.pixelSize: Theme.baseFontSize
    color: Theme.inverseTextColor
    placeholderTextColor: Theme.placeholderColor
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    inputMethodHints: Qt.ImhNoPredictiveText
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder

    background: Rectangle {
        color: Theme.mainWrapperBackgroundColor
        border.width: bar.activeFocus ? Theme.focusBorderWidth : 0
        border.color: Theme.vontarelBlue

        FontIcon {
            width: Theme.searchBarHeight
            height: parent.height
            glyph: MirelFont.search
            font.pixelSize: Theme.baseFontSize
            color: Theme.placeholderColor
        }
    }
}
