import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Files
import Vontarel.Views.Issues
import Vontarel.Views.Shell

// Add Issue and Cancel stay at the top. Below them the form scrolls: each input on the right of its caption, a
// fifth of the width for the captions, then the file buttons and the attachments, which scroll in their own
// area however many there are.
AddIssuePage {
    id: page

    component Caption: VontarelLabel {
        Layout.preferredWidth: form.captionWidth
        Layout.maximumWidth: form.captionWidth
        Layout.leftMargin: Theme.formCaptionMargin
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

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
                text: AppResources.buttonAddIssue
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

            GridLayout {
                id: form

                readonly property real captionWidth: (width - Theme.formCaptionMargin - columnSpacing) / 5

                y: Theme.buttonMargin
                width: scroll.width - Theme.formCaptionMargin
                columns: 2
                rowSpacing: Theme.formRowSpacing
                columnSpacing: Theme.buttonMargin

                Caption {
                    text: AppResources.labelPriority
                }
                VontarelPicker {
                    Layout.fillWidth: true
                    name: AppResources.labelPriority
                    model: page.viewModel.priorities
                    currentIndex: page.viewModel.priorityIndex
                    onActivated: index => page.viewModel.priorityIndex = index
                }
                Caption {
                    text: AppResources.labelNewPriority
                }
                VontarelEntry {
                    Layout.fillWidth: true
                    name: AppResources.labelNewPriority
                    text: page.viewModel.newPriority
                    onTextEdited: page.viewModel.newPriority = text
                }
                Caption {
                    text: AppResources.labelCategory
                }
                VontarelPicker {
                    Layout.fillWidth: true
                    name: AppResources.labelCategory
                    model: page.viewModel.categories
                    currentIndex: page.viewModel.categoryIndex
                    onActivated: index => page.viewModel.categoryIndex = index
                }
                Caption {
                    text: AppResources.labelNewCategory
                }
                VontarelEntry {
                    Layout.fillWidth: true
                    name: AppResources.labelNewCategory
                    text: page.viewModel.newCategory
                    onTextEdited: page.viewModel.newCategory = text
                }
                Caption {
                    Layout.alignment: Qt.AlignTop
                    text: AppResources.labelDescription
                }
                VontarelEditor {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.descriptionEditorHeight
                    name: AppResources.labelDescription
                    text: page.viewModel.description
                    onTextChanged: page.viewModel.description = text
                }
                Caption {
                    text: AppResources.labelInitialStatus
                }
                VontarelPicker {
                    Layout.fillWidth: true
                    name: AppResources.labelInitialStatus
                    model: page.viewModel.statuses
                    currentIndex: page.viewModel.statusIndex
                    onActivated: index => page.viewModel.statusIndex = index
                }
                Caption {
                    text: AppResources.labelAssignedTo
                }
                VontarelPicker {
                    Layout.fillWidth: true
                    name: AppResources.labelAssignedTo
                    model: page.viewModel.users
                    currentIndex: page.viewModel.assigneeIndex
                    onActivated: index => page.viewModel.assigneeIndex = index
                }
                Caption {
                    text: AppResources.labelDueDate
                }
                VontarelDateField {
                    Layout.fillWidth: true
                    name: AppResources.labelDueDate
                    text: page.viewModel.dueDateText
                    onClicked: page.viewModel.editDueDate()
                }
                Caption {
                    text: AppResources.labelEstimatedHours
                }
                VontarelEntry {
                    Layout.fillWidth: true
                    name: AppResources.labelEstimatedHours
                    text: page.viewModel.hoursText
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: NumberValidator {
                    }
                    onTextEdited: page.viewModel.hoursText = text
                }

                RowLayout {
                    Layout.columnSpan: 2
                    Layout.leftMargin: Theme.buttonMargin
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
                    Layout.columnSpan: 2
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
