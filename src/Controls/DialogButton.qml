import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Helpers
import Vontarel.Themes

// The shape the app's buttons share: 44 high, at least 100 and at most 240 wide, bold text, elided when longer. PrimaryButton and SecondaryButton
// give it their colours; a disabled button turns grey.
Button {
    id: control

    property color fillColor: Theme.vontarelBlue
    property color textColor: Theme.inverseTextColor
    property color borderColor: Theme.transparent

    implicitHeight: Theme.baseButtonHeight
    implicitWidth: Math.min(Theme.buttonMaximumWidth, Math.max(Theme.buttonMinimumWidth, implicitContentWidth + leftPadding + rightPadding))
    leftPadding: Theme.buttonHorizontalPadding
    rightPadding: Theme.buttonHorizontalPadding
    topPadding: 0
    bottomPadding: 0
    font.family: Fonts.text
    font.pixelSize: Theme.baseFontSize
    font.bold: true
    Accessible.name: text

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.buttonCornerRadius
        color: control.enabled ? control.fillColor : Theme.disabledButtonColor
        opacity: control.down ? 0.75 : 1
        border.width: control.visualFocus ? Theme.focusBorderWidth : Theme.hairlineWidth
        border.color: control.visualFocus ? Theme.inverseTextColor : control.enabled ? control.borderColor : Theme.disabledButtonColor
    }
}
