import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Files
import Vontarel.Views.Notes
import Vontarel.Views.Shell

// Add Note and Cancel stay at the top; the caption, the text, the file buttons and the attachments scroll
// together below them.
AddNotePage {
    id: page

    Accessible.name: page.viewModel.NavBarTitle
    titleView: NavigationBarView {
        navBarTitle: page.viewModel.NavBarTitle
        unsyncedCount: page.viewModel.UnsyncedCount
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.basePageColor
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.margins: Theme.buttonMargin
            spacing: 2 * Theme.buttonMargin

            PrimaryButton {
                text: AppResources.buttonAddNote
                onClicked: page.viewModel.save()
            }
            SecondaryButton {
                text: AppResources.buttonCancel
                onClicked: page.viewModel.cancel()
            }
        }
        NoBounceScrollView {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: form.implicitHeight + 2 * Theme.buttonMargin

            ColumnLayout {
                id: form

                x: Theme.buttonMargin
                y: Theme.buttonMargin
                width: scroll.width - 2 * Theme.buttonMargin
                spacing: Theme.buttonMargin

                VontarelLabel {
                    Layout.alignment: Qt.AlignHCenter
                    text: AppResources.labelNote
                    font.pixelSize: Theme.noteCaptionFontSize
                    color: Theme.inverseTextColor
                    Accessible.ignored: true
                }
                VontarelEditor {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.noteEditorHeight
                    name: AppResources.labelNote
                    text: page.viewModel.noteText
                    onTextChanged: page.viewModel.noteText = text
                }
                RowLayout {
                    spacing: 2 * Theme.buttonMargin

                    SecondaryButton {
                        text: AppResources.buttonSelectFile
                        onClicked: page.viewModel.attachments.selectFile()
                    }
                    SecondaryButton {
                        text: AppResources.buttonTakePicture
                        onClicked: page.viewModel.attachments.takePicture()
                    }
                }
                ListView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.attachmentListHeight
                    clip: true
                    spacing: Theme.hairlineWidth
                    boundsBehavior: Flickable.StopAtBounds
                    model: page.viewModel.attachments.items

                    delegate: FileRow {
                        required property int index

                        width: ListView.view.width
                        removable: true
                        onViewClicked: page.viewModel.attachments.view(index)
                        onRemoveClicked: page.viewModel.attachments.remove(index)
                    }
                }
            }
        }
    }
}
