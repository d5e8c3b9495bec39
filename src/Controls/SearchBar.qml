import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes

// The search bar above a list: white text and a white placeholder on the page, a magnifier before them and, while
// it holds text, a button that clears it. Each edit reports the text, the clear button's too.
TextField {
    id: bar

    required property string placeholder

    implicitHeight: Theme.searchBarHeight
    leftPadding: Theme.searchBarHeight
    // The text stops short of the clear button's tap area.
    rightPadding: Theme.tapSize
    placeholderText: placeholder
    font.family: Fonts.text
    font.pixelSize: Theme.baseFontSize
    color: Theme.inverseTextColor
    placeholderTextColor: Theme.inverseTextColor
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
            color: Theme.inverseTextColor
        }
    }

    IconButton {
        anchors.right: parent.right
        width: Theme.tapSize
        height: parent.height
        visible: bar.length > 0
        glyph: MirelFont.close
        name: AppResources.buttonClearSearch
        color: Theme.overImageTextColor
        glyphSize: Theme.baseFontSize
        // A tap leaves the keyboard where it was, in the bar as a rule.
        focusPolicy: Qt.NoFocus
        onClicked: {
            bar.clear();
            bar.textEdited();
        }
    }
}
