import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Shell

// The sign-in form, centred at a reading width; on a short window it scrolls. Enter in the user name goes on to
// the password, as Tab does, and Enter in the password signs in.
LoginPage {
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
                text: AppResources.labelTextLoginWelcomeMessage
                font.family: Fonts.text
                font.bold: true
                font.pixelSize: Theme.loginWelcomeFontSize
                horizontalAlignment: Text.AlignHCenter
            }
            VontarelLabel {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding
                Layout.rightMargin: Theme.pagePadding
                text: AppResources.labelTextLoginInstructions
                font.pixelSize: Theme.loginInstructionsFontSize
                horizontalAlignment: Text.AlignHCenter
            }
            VontarelLabel {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding
                Layout.rightMargin: Theme.pagePadding
                visible: page.viewModel.ErrorNoticeVisible
                text: page.viewModel.ErrorNotice
                padding: Theme.noticePadding
                horizontalAlignment: Text.AlignHCenter
                background: Rectangle {
                    color: Theme.noticeColor
                }
            }
            VontarelLoginEntry {
                id: userName

                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding
                Layout.rightMargin: Theme.pagePadding
                name: AppResources.labelUserName
                focus: true
                text: page.viewModel.UserName
                onTextEdited: page.viewModel.UserName = text
                onAccepted: password.forceActiveFocus(Qt.TabFocusReason)
            }
            VontarelLabel {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding + Theme.captionMargin
                Layout.rightMargin: Theme.pagePadding
                text: AppResources.labelUserName
            }
            VontarelLoginEntry {
                id: password

                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding
                Layout.rightMargin: Theme.pagePadding
                name: AppResources.labelPassword
                echoMode: TextInput.Password
                text: page.viewModel.Password
                onTextEdited: page.viewModel.Password = text
                onAccepted: page.loginButtonClicked()
            }
            VontarelLabel {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.pagePadding + Theme.captionMargin
                Layout.rightMargin: Theme.pagePadding
                text: AppResources.labelPassword
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.buttonRowMargin
                Layout.bottomMargin: Theme.buttonRowMargin
                spacing: 2 * Theme.buttonMargin

                PrimaryButton {
                    text: AppResources.buttonLogin
                    enabled: page.viewModel.ButtonsEnabled
                    onClicked: page.loginButtonClicked()
                }
                SecondaryButton {
                    text: AppResources.buttonForgotPassword
                    enabled: page.viewModel.ButtonsEnabled
                    onClicked: page.forgotPasswordClicked()
                }
            }
        }
    }
}
