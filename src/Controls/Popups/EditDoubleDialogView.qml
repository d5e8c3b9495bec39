import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes

EditDoubleDialog {
    id: root

    DialogCard {
        title: root.dialogTitle
        onCloseTapped: root.cancel()

        VontarelEntry {
            Layout.fillWidth: true
            name: root.fieldName
            focus: true
            text: root.text
            onTextChanged: root.text = text
            validator: NumberValidator {
            }
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
        DialogText {
            text: root.label
        }

        buttons: [
            PrimaryButton {
                text: AppResources.buttonSave
                enabled: root.canSave
                onClicked: root.save()
            },
            SecondaryButton {
                text: AppResources.buttonCancel
                onClicked: root.cancel()
            }
        ]
    }
}
