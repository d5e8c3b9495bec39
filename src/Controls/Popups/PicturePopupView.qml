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

        // The picture is made once the layout has given it its size, and asked for at that size: made before, it
        // would decode the photo at a size it never shows, and again at each step of the layout.
        Loader {
            id: viewer

            Layout.fillWidth: true
            Layout.fillHeight: true
            active: width > 0 && height > 0

            sourceComponent: Image {
                id: picture

                anchors.fill: parent
                // Decoded for this page alone: the photos are large, and a cache would keep them for the whole run.
                cache: false
                source: root.source
                sourceSize.width: viewer.width
                sourceSize.height: viewer.height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                Accessible.role: Accessible.Graphic
                Accessible.name: root.dialogTitle

                BusyIndicator {
                    anchors.centerIn: parent
                    running: picture.status === Image.Loading
                }
            }
        }

        buttons: PrimaryButton {
            text: AppResources.buttonClose
            onClicked: root.close()
        }
    }
}
