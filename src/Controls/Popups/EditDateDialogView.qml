import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes

EditDateDialog {
    id: root

    DialogCard {
        title: root.dialogTitle
        bodyMargin: Theme.dialogsMargin
        onCloseTapped: root.cancel()

        VontarelDatePicker {
            Layout.fillWidth: true
            calendar: root.calendar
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
