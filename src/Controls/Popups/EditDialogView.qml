import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes

EditDialog {
    id: root

    DialogCard {
        title: root.dialogTitle
        onCloseTapped: root.cancel()

        VontarelEditor {
            Layout.fillWidth: true
            name: root.fieldName
            focus: true
            text: root.text
            onTextChanged: root.text = text
        }
        DialogText {
            text: root.label
        }

        buttons: [
            PrimaryButton {
                text: AppResources.buttonSave
                onClicked: root.save()
            },
            SecondaryButton {
                text: AppResources.buttonCancel
                onClicked: root.cancel()
            }
        ]
    }
}
