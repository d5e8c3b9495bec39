import QtQuick
import QtQuick.Controls.Basic

Window {
    id: window

    required property string buttonText

    visible: true
    width: 1280
    height: 800

    Button {
        anchors.centerIn: parent
        text: window.buttonText
        Accessible.name: window.buttonText
    }
}
