import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Shell

// The recovery form over the whole window, with the close icon at the top right.
PasswordRecoveryPage {
    id: page

    Rectangle {
        anchors.fill: parent
        color: Theme.basePageColor
    }

    NoBounceScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: form.implicitHeight

        ColumnLayout {
            id: form

            width: Math.min(scroller.width, Theme.pageMaximumWidth)
            x: (scroller.width - width) / 2
            spacing: Theme.pageSpacing

            Item {
                Layout.preferredHeight: Theme.pagePadding
            }
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: Theme.loginLogoHeight
                Layout.preferredWidth: Theme.loginLogoHeight
                source: "qrc:/qt/qml/Vontarel/Controls/Assets/Logo.svg"
                sourceSize.height: Theme.loginLogoHeight
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
            VontarelLabel {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding
                Layout.rightMargin: Theme.pagePadding
                text: AppResources.labelForgotYourPassword
                font.bold: true
                font.pixelSize: Theme.loginWelcomeFontSize
                horizontalAlignment: Text.AlignHCenter
            }
            VontarelLabel {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding
                Layout.rightMargin: Theme.pagePadding
                text: AppResources.labelForgotYourPasswordExplained
                font.pixelSize: Theme.loginInstructionsFontSize
                horizontalAlignment: Text.AlignHCenter
            }
            VontarelLoginEntry {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding
                Layout.rightMargin: Theme.pagePadding
                name: AppResources.labelUserName
                focus: true
                text: page.viewModel.UserName
                onTextEdited: page.viewModel.UserName = text
                onAccepted: page.closeButtonClicked()
            }
            VontarelLabel {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding + Theme.captionMargin
                Layout.rightMargin: Theme.pagePadding
                text: AppResources.labelUserName
            }
            PrimaryButton {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.buttonRowMargin
                Layout.bottomMargin: Theme.buttonRowMargin
                text: AppResources.buttonSendPassword
                onClicked: page.closeButtonClicked()
            }
        }
    }

    IconButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.iconCloseMargin
        glyph: MirelFont.close
        name: AppResources.buttonClose
        onClicked: page.closeButtonClicked()
    }
}
