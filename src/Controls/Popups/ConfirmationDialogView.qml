import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes

ConfirmationDialog {
    id: root

    DialogCard {
        title: root.dialogTitle
        onCloseTapped: root.negative()

        DialogText {
            text: root.question
        }

        buttons: [
            PrimaryButton {
                text: root.positiveButton
                onClicked: root.positive()
            },
            SecondaryButton {
                text: root.negativeButton
                onClicked: root.negative()
            }
        ]
    }
}
