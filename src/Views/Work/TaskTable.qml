import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Themes
import Vontarel.ViewModels.Work

// One table of a task on its details page: a separator, the description (with its edit glyph where the user may
// edit it), the header and the grid of cells. The grid scrolls sideways; a long table scrolls down within its
// block as well, so that only the rows on show are made.
ColumnLayout {
    id: block

    required property TableViewModel table

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: Theme.taskTableMargin
        implicitHeight: Theme.taskSeparatorHeight
        color: Theme.inverseTextColor
    }
    EditableValue {
        id: description

        Layout.fillWidth: true
        Layout.topMargin: Theme.captionMargin
        Layout.bottomMargin: Theme.captionMargin
        implicitHeight: Math.max(Theme.tapSize, implicitContentHeight)
        enabled: block.table.canEditDescription
        Accessible.name: block.table.description
        onClicked: block.table.editDescription()

        contentItem: RowLayout {
            spacing: Theme.captionMargin

            FontIcon {
                visible: description.enabled
                glyph: MirelFont.edit
                font.pixelSize: Theme.taskTableDescriptionFontSize
                color: Theme.editableValueColor
            }
            VontarelLabel {
                Layout.fillWidth: true
                text: block.table.description
                font.pixelSize: Theme.taskTableDescriptionFontSize
                font.bold: true
                Accessible.ignored: true
            }
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight
        clip: true

        RowLayout {
            id: header

            x: -grid.contentX
            height: implicitHeight
            spacing: 0

            Repeater {
                model: block.table.columns

                delegate: VontarelLabel {
                    required property string modelData
                    required property int index

                    Layout.preferredWidth: block.table.columnWidths[index]
                    Layout.fillHeight: true
                    leftPadding: Theme.taskTableCellPadding + Theme.taskTableCellMargin
                    rightPadding: leftPadding
                    topPadding: Theme.taskTableCellMargin
                    bottomPadding: Theme.taskTableCellMargin
                    text: modelData
                    font.pixelSize: Theme.taskTableHeaderFontSize
                    font.bold: true
                    color: Theme.basePageColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    // A heading wraps at its words, whole, and the header row grows to hold it; only a word wider
                    // than its column breaks inside, rather than running over its neighbours.
                    wrapMode: Text.Wrap

                    background: Rectangle {
                        color: Theme.inverseTextColor
                    }
                }
            }
        }
    }
    TableView {
        id: grid

        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, Theme.taskTableMaximumHeight)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: block.table.cells
        columnWidthProvider: column => block.table.columnWidths[column]
        // The grid sizes a row as it lays it out: a cell whose text comes to need another height (a longer text
        // saved, say, in a column already at its widest) lays the rows on show out again, once for every cell
        // that changed together.
        delegate: TaskTableCell {
            onImplicitHeightChanged: Qt.callLater(grid.forceLayout)
        }
    }
    Connections {
        target: block.table

        function onColumnWidthsChanged() {
            grid.forceLayout();
        }
    }
}
