import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Controls
import Vontarel.Themes
import Vontarel.ViewModels.Work

// One place of a task table's grid, framed: a text, tapped to edit it where the user may; a check box, tapped to
// save its other state; or nothing, for a drop-down cell and the empty end of a short row. A formula cell stands on
// the formula colour. A text wraps whole within its column, however long: a guest cannot tap it open to read the
// rest, so the cell asks for the height it needs, and its row takes the tallest of its cells.
Rectangle {
    id: frame

    required property TableCellViewModel cell

    implicitHeight: Math.max(Theme.tapSize, content.implicitHeight) + 2 * Theme.taskTableCellMargin
    color: cell.isFormula ? Theme.formulaCellBackgroundColor : Theme.basePageColor
    border.width: Theme.hairlineWidth
    border.color: Theme.inverseTextColor

    Loader {
        id: content

        anchors.fill: parent
        anchors.margins: Theme.taskTableCellMargin
        sourceComponent: frame.cell.kind === TableCellViewModel.Text ? textCell : frame.cell.kind === TableCellViewModel.Checkbox ? checkCell : null
    }
    Component {
        id: textCell

        EditableValue {
            id: button

            enabled: frame.cell.canEdit
            Accessible.name: frame.cell.name
            Accessible.description: frame.cell.shownText
            onClicked: frame.cell.edit()

            contentItem: VontarelLabel {
                leftPadding: Theme.taskTableCellPadding
                rightPadding: Theme.taskTableCellPadding
                text: frame.cell.shownText
                font.pixelSize: Theme.taskTableFontSize
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }
    Component {
        id: checkCell

        Item {
            CheckBox {
                anchors.centerIn: parent
                implicitWidth: Theme.tapSize
                implicitHeight: Theme.tapSize
                checkable: false
                checked: frame.cell.checked
                enabled: frame.cell.canEdit
                Accessible.name: frame.cell.name
                onClicked: frame.cell.toggle()
            }
        }
    }
}
