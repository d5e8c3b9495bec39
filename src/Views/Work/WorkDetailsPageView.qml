import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.ViewModels.Work
import Vontarel.Views.Shell
import Vontarel.Views.Work

// The buttons stay above the task, which scrolls beneath them: the category and the status centred, the
// description, one block per table, then the fields.
WorkDetailsPage {
    id: page

    Accessible.name: page.title

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Row {
            Layout.margins: Theme.buttonMargin
            spacing: Theme.buttonMargin

            PrimaryButton {
                text: AppResources.buttonAddNote
                onClicked: page.viewModel.addNote()
            }
            PrimaryButton {
                visible: page.viewModel.canAddIssue
                text: AppResources.buttonAddIssue
                onClicked: page.viewModel.addIssue()
            }
        }
        DetailsView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: page.viewModel
            wrapValues: true

            above: [
                VontarelLabel {
                    Layout.fillWidth: true
                    text: page.viewModel.category
                    font.pixelSize: Theme.taskHeaderFontSize
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.NoWrap
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Accessible.name: AppResources.labelCategory
                    Accessible.description: text
                },
                EditableValue {
                    id: status

                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: parent.width
                    implicitHeight: Math.max(Theme.tapSize, implicitContentHeight)
                    enabled: page.viewModel.canEditStatus
                    Accessible.name: AppResources.labelStatus
                    onClicked: page.viewModel.editStatus()

                    contentItem: Row {
                        spacing: Theme.taskHeaderPadding

                        FontIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: status.enabled
                            glyph: MirelFont.edit
                            font.pixelSize: Theme.taskHeaderFontSize
                            color: Theme.editableValueColor
                        }
                        VontarelLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: Theme.taskHeaderPadding
                            rightPadding: Theme.taskHeaderPadding
                            text: page.viewModel.statusText
                            color: page.viewModel.statusTextColor
                            font.pixelSize: Theme.taskHeaderFontSize
                            wrapMode: Text.NoWrap
                            Accessible.ignored: false
                            Accessible.name: AppResources.labelStatus + " " + text

                            background: Rectangle {
                                color: page.viewModel.statusColor
                            }
                        }
                    }
                },
                VontarelLabel {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.taskHeaderPadding
                    Layout.bottomMargin: Theme.detailsMargin
                    leftPadding: Theme.taskDescriptionIndent
                    text: page.viewModel.description
                    font.pixelSize: Theme.taskDescriptionFontSize
                    Accessible.name: AppResources.labelDescription
                    Accessible.description: text
                },
                Repeater {
                    model: page.viewModel.tables

                    delegate: TaskTable {
                        required property TableViewModel modelData

                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.detailsMargin
                        table: modelData
                    }
                },
                Rectangle {
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.detailsMargin
                    implicitHeight: Theme.taskSeparatorHeight
                    color: Theme.detailsTextColor
                }
            ]
        }
    }
}
