import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Helpers
import Vontarel.Themes

// Our label. Its text is always plain: a name such as "<img src=…>", typed by a user or sent by the server, shows
// as those very letters and is never read as markup.
Label {
    textFormat: Text.PlainText
    font.family: Fonts.text
    font.pixelSize: Theme.baseFontSize
    color: Theme.inverseTextColor
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
