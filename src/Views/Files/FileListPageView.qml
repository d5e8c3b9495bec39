import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.ViewModels.Files
import Vontarel.Views.Files

// The buttons that attach a picked picture or a photo, then the attachments.
FileListPage {
    id: page

    Accessible.name: page.title

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.fileRowMargin
        spacing: 0

        Row {
            visible: page.viewModel && page.viewModel.addButtonsVisible
            spacing: 2 * Theme.buttonMargin
            leftPadding: Theme.buttonMargin
            topPadding: Theme.buttonMargin
            bottomPadding: Theme.buttonMargin

            SecondaryButton {
                width: Math.max(Theme.fileButtonWidth, implicitWidth)
                text: AppResources.buttonSelectFile
                onClicked: page.viewModel.selectFile()
            }
            SecondaryButton {
                width: Math.max(Theme.fileButtonWidth, implicitWidth)
                text: AppResources.buttonTakePicture
                onClicked: page.viewModel.takePicture()
            }
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.captionMargin
            spacing: Theme.fileRowMargin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.viewModel ? page.viewModel.items : null

            delegate: FileRow {
                required property int index
                required property bool isNew

                width: ListView.view.width
                removable: isNew
                onViewClicked: page.viewModel.view(index)
                onRemoveClicked: page.viewModel.remove(index)
            }
        }
    }
}
