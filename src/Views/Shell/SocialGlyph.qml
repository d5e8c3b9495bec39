import QtQuick
import Vontarel.Controls
import Vontarel.Themes

// A network's glyph on the about page, in the highlight colour, as a button of a finger's size.
IconButton {
    id: social

    color: Theme.overImageHighlightedColor
    contentItem: FontIcon {
        glyph: social.glyph
        color: social.color
        font.pixelSize: Theme.aboutGlyphSize
    }
}
