import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes

UploadLogsDialog {
    id: root

    DialogCard {
        title: root.dialogTitle
        onCloseTapped: root.cancel()

        VontarelEditor {
            Layout.fillWidth: true
            name: root.dialogTitle
            focus: true
            text: root.explanation
            onTextChanged: root.explanation = text
        }
        DialogText {
            text: AppResources.labelUploadLog
        }

        buttons: [
            PrimaryButton {
                text: AppResources.buttonUpload
                enabled: root.canUpload
                onClicked: root.upload()
            },
            SecondaryButton {
                text: AppResources.buttonCancel
                onClicked: root.cancel()
            }
        ]
    }
}
