import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.ViewModels.Work
import Vontarel.Views.Work

// The search bar and the Add Work button over the work groups of the parent.
WorkItemsPage {
    id: page

    Accessible.name: page.title

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SearchBar {
            Layout.fillWidth: true
            placeholder: page.viewModel.filterName
            onTextEdited: page.viewModel.search(text)
        }
        PrimaryButton {
            Layout.margins: Theme.buttonMargin
            visible: page.viewModel.canAdd
            text: AppResources.buttonAddTask
            onClicked: page.viewModel.addTask()
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            topMargin: Theme.captionMargin
            bottomMargin: Theme.captionMargin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.viewModel.items

            delegate: WorkGroupRow {
                required property WorkViewItem row

                width: ListView.view.width
                group: row
                onClicked: page.viewModel.open(row)
            }
        }
    }
}
