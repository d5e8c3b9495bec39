import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes

PicturePopup {
    id: root

    DialogCard {
        title: root.dialogTitle
        fillWindow: true
        bodyMargin: 0
        onCloseTapped: root.close()

        Image {
            id: picture

            Layout.fillWidth: true
            Layout.fillHeight: true
            // Decoded for this page alone: the photos are large, and a cache would keep them for the whole run.
            cache: false
            source: root.source
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Graphic
            Accessible.name: root.dialogTitle

            BusyIndicator {
                anchors.centerIn: parent
                running: picture.status === Image.Loading
            }
        }

        buttons: PrimaryButton {
            text: AppResources.buttonClose
            onClicked: root.close()
        }
    }
}
