import QtQuick
import QtQuick.Layouts
import QtMultimedia
import Vontarel.Controls
import Vontarel.Themes

// The camera's page: the viewfinder over the window, and beneath it the buttons to take the photo or go back.
Rectangle {
    id: page

    required property string captureText
    required property string cancelText
    property bool ready: false
    readonly property alias viewfinder: viewfinder

    signal captureClicked
    signal cancelClicked

    anchors.fill: parent
    color: Theme.basePageColor
    Keys.onEscapePressed: page.cancelClicked()

    // The page it covers takes no tap.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        VideoOutput {
            id: viewfinder

            Layout.fillWidth: true
            Layout.fillHeight: true
            fillMode: VideoOutput.PreserveAspectFit
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.dialogsBodySpacing
            spacing: Theme.dialogsBodySpacing

            SecondaryButton {
                text: page.cancelText
                onClicked: page.cancelClicked()
            }

            PrimaryButton {
                text: page.captureText
                enabled: page.ready
                onClicked: page.captureClicked()
            }
        }
    }
}
