import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes

// One node of the systems tree: indented by its depth, an expander where it has children, its icon and its
// name. The row is one tap area; the expander opens or closes the node without opening its page.
ListRow {
    id: row

    required property string name
    /// The node's icon, from the icon font.
    required property string glyph
    /// Sub-systems draw their icon smaller than groups and systems.
    required property real iconSize
    required property int depth
    required property bool expanded
    required property bool expandable

    signal toggled

    objectName: "TreeRow"
    implicitHeight: Theme.treeRowHeight
    // A name elided at the window's edge keeps its ellipsis clear of the edge.
    rightPadding: Theme.treeIndent
    Accessible.name: name
    restColor: Theme.transparent

    contentItem: Item {
        AbstractButton {
            id: expander

            x: row.depth * Theme.treeIndent
            width: Theme.tapSize
            height: parent.height
            visible: row.expandable
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.Button
            Accessible.name: row.expanded ? AppResources.buttonCollapse : AppResources.buttonExpand
            onClicked: row.toggled()

            contentItem: FontIcon {
                glyph: row.expanded ? MirelFont.expanded : MirelFont.collapsed
                font.pixelSize: Theme.treeSubSystemIconFontSize
                color: Theme.inverseTextColor
            }
        }
        FontIcon {
            id: iconLabel

            x: expander.x + Theme.tapSize
            width: Theme.treeIconColumnWidth
            height: parent.height
            glyph: row.glyph
            font.pixelSize: row.iconSize
        }
        VontarelLabel {
            x: iconLabel.x + iconLabel.width
            width: parent.width - x
            height: parent.height
            text: row.name
            font.pixelSize: Theme.treeNameFontSize
            color: Theme.inverseTextColor
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
