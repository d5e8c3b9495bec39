import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Helpers
import Vontarel.Themes

// One row of a details page: the caption, then the value, a third and two thirds of the width. Where the user may
// edit the field, an edit glyph stands between them and the value is highlighted; the whole row is then one tap
// area that asks for the field's editor. The last row of a group of fields leaves space below it.
EditableValue {
    id: row

    required property string caption
    required property string value
    /// Whether the field can be edited, and the user may.
    property bool editable: false
    property bool endsGroup: false
    /// Whether a long value is cut to one line rather than wrapped.
    property bool oneLine: true

    readonly property real columnWidth: (availableWidth - Theme.detailsIconColumnWidth - 2 * Theme.detailsColumnSpacing) / 3

    enabled: editable
    implicitHeight: Math.max(endsGroup ? Theme.detailsGroupEndHeight : 0, editable ? Theme.tapSize : 0, captionLabel.implicitHeight, valueLabel.implicitHeight)
    Accessible.name: caption
    Accessible.description: value

    contentItem: Item {
        VontarelLabel {
            id: captionLabel

            width: row.columnWidth
            text: row.caption
            color: Theme.detailsTextColor
            horizontalAlignment: Text.AlignRight
            Accessible.ignored: true
        }
        FontIcon {
            x: row.columnWidth + Theme.detailsColumnSpacing
            width: Theme.detailsIconColumnWidth
            height: captionLabel.height
            visible: row.editable
            glyph: MirelFont.edit
            font.pixelSize: Theme.baseFontSize
            color: Theme.editableValueColor
        }
        VontarelLabel {
            id: valueLabel

            x: row.columnWidth + Theme.detailsIconColumnWidth + 2 * Theme.detailsColumnSpacing
            width: 2 * row.columnWidth
            text: row.value
            color: row.editable ? Theme.editableValueColor : Theme.detailsTextColor
            maximumLineCount: row.oneLine ? 1 : undefined
            elide: row.oneLine ? Text.ElideRight : Text.ElideNone
            Accessible.ignored: true
        }
    }
}
