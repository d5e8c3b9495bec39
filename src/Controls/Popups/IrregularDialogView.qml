import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes

IrregularDialog {
    id: root

    DialogCard {
        title: root.dialogTitle
        closable: false
        hasButtons: false

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.busyLogoSize
            Layout.preferredHeight: Theme.busyLogoSize
            cache: false
            source: root.logo
            sourceSize.width: Theme.busyLogoSize
            sourceSize.height: Theme.busyLogoSize
            Accessible.role: Accessible.Animation
            Accessible.name: root.dialogTitle

            RotationAnimation on rotation  {
                from: 0
                to: 360
                duration: 1250
                easing.type: Easing.InOutSine
                loops: Animation.Infinite
                running: root.playing
            }
        }
        DialogText {
            text: root.label
        }
    }
}
