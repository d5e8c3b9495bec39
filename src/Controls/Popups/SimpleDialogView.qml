import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes

SimpleDialog {
    id: root

    DialogCard {
        title: root.dialogTitle
        onCloseTapped: root.close()

        DialogText {
            text: root.message
            font.pixelSize: Theme.dialogsBodyFontSize
        }

        buttons: PrimaryButton {
            text: root.buttonText
            onClicked: root.close()
        }
    }
}
