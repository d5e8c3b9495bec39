import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Themes
import Vontarel.ViewModels.Work

// One table of a task on its details page: the description, then the grid of its cells.
ColumnLayout {
    id: block

    required property TableViewModel table

    VontarelLabel {
        Layout.fillWidth: true
        text: block.table.description
    }
}
