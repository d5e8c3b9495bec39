import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Themes
import Vontarel.Views.Shell
import Vontarel.Views.Systems

// The system's rows, then one row per custom property, captioned with the property's name.
SystemDetailsPage {
    id: page

    Accessible.name: page.title

    DetailsView {
        anchors.fill: parent
        viewModel: page.viewModel

        Repeater {
            model: page.viewModel.showCustomProperties ? page.viewModel.systemProperties : []

            delegate: DetailsRow {
                required property var modelData

                Layout.fillWidth: true
                objectName: "SystemProperty" + modelData.id
                caption: modelData.name
                value: modelData.value
                editable: page.viewModel.canEdit
                onClicked: page.viewModel.editProperty(modelData.id)
            }
        }
    }
}
