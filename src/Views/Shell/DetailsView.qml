import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Themes
import Vontarel.ViewModels.Shared

// The rows of a details page in one column that scrolls as a whole, captions and values together. Each row is
// named by its field's key; what a page shows below the rows it declares as children, and what it shows above them
// in `above`.
NoBounceScrollView {
    id: view

    required property DetailsViewModel viewModel
    /// Whether a long value wraps and makes its row taller, rather than being cut to one line.
    property bool wrapValues: false
    /// The least height of the rows named here by key, such as a text that should read as more than a line.
    property var minimumHeights: ({})
    default property alias below: column.data
    property alias above: top.data

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * Theme.detailsMargin

    ColumnLayout {
        id: column

        x: Theme.detailsMargin + Theme.detailsIndent
        y: Theme.detailsMargin
        width: view.width - 2 * Theme.detailsMargin - Theme.detailsIndent
        spacing: 0

        ColumnLayout {
            id: top

            Layout.fillWidth: true
            spacing: 0
            visible: children.length > 0
        }
        Repeater {
            model: view.viewModel.rows

            delegate: DetailsRow {
                required property var model

                Layout.fillWidth: true
                Layout.minimumHeight: view.minimumHeights[model.key] ?? 0
                objectName: model.key
                editable: model.mayEdit
                endsGroup: model.endsGroup
                oneLine: !view.wrapValues
                onClicked: view.viewModel.edit(model.key)
            }
        }
    }
}
