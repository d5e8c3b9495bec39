import QtQuick
import Vontarel.Themes

// One line of text with its settings on the outside, so that a layout can bind them. cornerRadius rounds the
// label's ground, which is clear unless a layout colours it.
Rectangle {
    id: root

    property alias text: label.text
    property alias textColor: label.color
    property alias horizontalTextAlignment: label.horizontalAlignment
    property alias fontSize: label.font.pixelSize
    property alias fontBold: label.font.bold
    property alias wrapMode: label.wrapMode
    property alias elide: label.elide
    property alias cornerRadius: root.radius

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    radius: Theme.roundedLabelCornerRadius
    color: Theme.transparent

    VontarelLabel {
        id: label

        anchors.fill: parent
        text: ""
        font.pixelSize: Theme.roundedLabelFontSize
    }
}
