import QtQuick
import QtQuick.Controls
import QtMultimedia

// The camera's page: the viewfinder over the whole window, and the buttons to take the photo or go back.
Page {
    id: page

    required property string captureText
    required property string cancelText
    property bool ready: false
    readonly property alias viewfinder: viewfinder

    signal captureClicked
    signal cancelClicked

    anchors.fill: parent
    Accessible.name: page.captureText

    VideoOutput {
        id: viewfinder

        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }

    footer: ToolBar {
        contentHeight: 56
        padding: 8

        Row {
            anchors.centerIn: parent
            spacing: 24

            Button {
                objectName: "cancelButton"
                text: page.cancelText
                Accessible.name: page.cancelText
                width: 160
                height: 56
                onClicked: page.cancelClicked()
            }

            Button {
                objectName: "captureButton"
                text: page.captureText
                Accessible.name: page.captureText
                enabled: page.ready
                width: 160
                height: 56
                onClicked: page.captureClicked()
            }
        }
    }
}
