import QtQuick
import QtQuick.Layouts
import Vontarel.Themes

// A dialog's message, question or caption: centred, wrapping, in the dialogs' large size.
VontarelLabel {
    Layout.fillWidth: true
    font.pixelSize: Theme.dialogsCaptionFontSize
    horizontalAlignment: Text.AlignHCenter
}
