import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes

EditEditablePicklistDialog {
    id: root

    DialogCard {
        title: root.dialogTitle
        onCloseTapped: root.cancel()

        DialogText {
            text: root.picklistLabel
        }
        VontarelPicker {
            Layout.fillWidth: true
            name: root.fieldName
            focus: true
            model: root.items
            currentIndex: root.selectedIndex
            onActivated: index => root.pick(index)
        }
        DialogText {
            text: root.newItemLabel
        }
        VontarelEntry {
            Layout.fillWidth: true
            name: root.newItemLabel
            text: root.newItem
            onTextChanged: root.newItem = text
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
