import QtQuick
import Vontarel.Helpers
import Vontarel.Themes

// One glyph of the icon font (MirelFont). It draws from the font, so it stays sharp at any scale.
Text {
    required property string glyph

    text: glyph
    textFormat: Text.PlainText
    font.family: Fonts.icons
    font.pixelSize: Theme.dialogsIconsSize
    color: Theme.inverseTextColor
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
