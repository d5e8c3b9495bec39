import QtQuick
import Vontarel.Controls
import Vontarel.Themes
import Vontarel.Views.Shell

PlaceholderPage {
    id: page

    Accessible.name: page.title

    VontarelLabel {
        anchors.centerIn: parent
        width: Math.min(parent.width, Theme.pageMaximumWidth) - 2 * Theme.pagePadding
        text: page.title
        font.pixelSize: Theme.placeholderFontSize
        horizontalAlignment: Text.AlignHCenter
        color: Theme.placeholderColor
    }
}
