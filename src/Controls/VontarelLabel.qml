import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Helpers
import Vontarel.Themes

// Our label. Its text is always plain: a name such as "<img src=…>", typed by a user or sent by the server, shows
// as those very letters and is never read as markup. It starts at the label's left edge whatever its script: left
// to itself, Qt sets a text that reads from right to left, a Hebrew or Persian date say, against the far edge,
// away from its caption. A label that wants another alignment says so.
Label {
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    font.family: Fonts.text
    font.pixelSize: Theme.baseFontSize
    color: Theme.inverseTextColor
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
