import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.ViewModels.Files

// The body of a new-record form. Its save button and Cancel stay at the top. Below them the form scrolls: the
// inputs, each on the right of its caption with a fifth of the width for the captions, then the file buttons and
// the attachments, which scroll in their own area however many there are.
ColumnLayout {
    id: layout

    required property CreateFormViewModel form
    required property string saveText
    /// The inputs, each after its FormCaption.
    default property alias fields: grid.data
    readonly property real captionWidth: (content.width - Theme.formCaptionMargin - grid.columnSpacing) / 5

    anchors.fill: parent
    spacing: 0

    RowLayout {
        Layout.margins: Theme.buttonMargin
        spacing: 2 * Theme.buttonMargin

        PrimaryButton {
            text: layout.saveText
            onClicked: layout.form.save()
        }
        SecondaryButton {
            text: AppResources.buttonCancel
            onClicked: layout.form.cancel()
        }
    }
    NoBounceScrollView {
        id: scroll

        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.buttonMargin

        ColumnLayout {
            id: content

            y: Theme.buttonMargin
            width: scroll.width - Theme.formCaptionMargin
            spacing: Theme.formRowSpacing

            GridLayout {
                id: grid

                Layout.fillWidth: true
                columns: 2
                rowSpacing: Theme.formRowSpacing
                columnSpacing: Theme.buttonMargin
            }
            RowLayout {
                Layout.leftMargin: Theme.buttonMargin
                spacing: 2 * Theme.buttonMargin

                SecondaryButton {
                    text: AppResources.buttonSelectFile
                    onClicked: layout.form.attachments.selectFile()
                }
                SecondaryButton {
                    text: AppResources.buttonTakePicture
                    onClicked: layout.form.attachments.takePicture()
                }
            }
            ListView {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.attachmentListHeight
                clip: true
                spacing: Theme.hairlineWidth
                boundsBehavior: Flickable.StopAtBounds
                model: layout.form.attachments.items

                delegate: FileRow {
                    required property int index

                    width: ListView.view.width
                    removable: true
                    onViewClicked: layout.form.attachments.view(index)
                    onRemoveClicked: layout.form.attachments.remove(index)
                }
            }
        }
    }
}
