import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Shell

// The logo over the page colour, and beneath it on the wrapper colour the text, the links and the two buttons;
// the whole scrolls on a short window.
AboutPage {
    id: page

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }

    NoBounceScrollView {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight

        ColumnLayout {
            id: content

            width: scroller.width
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.aboutLogoHeight
                color: Theme.basePageColor

                Image {
                    anchors.fill: parent
                    anchors.margins: Theme.aboutTextMargin
                    source: "qrc:/qt/qml/Vontarel/Controls/Assets/Logo.svg"
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    Accessible.ignored: true
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(scroller.width, Theme.pageMaximumWidth) - 2 * Theme.aboutTextMargin
                Layout.topMargin: Theme.aboutTextMargin
                Layout.bottomMargin: Theme.aboutTextMargin
                spacing: Theme.aboutParagraphMargin

                VontarelLabel {
                    Layout.fillWidth: true
                    text: AppResources.textAboutVontarel
                    horizontalAlignment: Text.AlignHCenter
                }
                VontarelLabel {
                    Layout.fillWidth: true
                    text: AppResources.textPhone
                    horizontalAlignment: Text.AlignHCenter
                }
                LinkText {
                    Layout.alignment: Qt.AlignHCenter
                    text: AppResources.textWebAddress
                    onClicked: page.homepageTapped()
                }
                VontarelLabel {
                    Layout.fillWidth: true
                    text: page.viewModel.ApplicationVersion
                    horizontalAlignment: Text.AlignHCenter
                }
                VontarelLabel {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.aboutTextMargin
                    text: AppResources.textFollowUs
                    horizontalAlignment: Text.AlignHCenter
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.aboutGlyphSpacing

                    SocialGlyph {
                        glyph: MirelFont.linkedIn
                        name: AppResources.linkedIn
                        onClicked: page.linkedInIconTapped()
                    }
                    SocialGlyph {
                        glyph: MirelFont.twitter
                        name: AppResources.twitter
                        onClicked: page.twitterIconTapped()
                    }
                    SocialGlyph {
                        glyph: MirelFont.facebook
                        name: AppResources.facebook
                        onClicked: page.facebookIconTapped()
                    }
                }
                PrimaryButton {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.aboutParagraphMargin
                    text: AppResources.buttonEmailSupport
                    onClicked: page.emailButtonClicked()
                }
                PrimaryButton {
                    Layout.alignment: Qt.AlignHCenter
                    text: AppResources.buttonDone
                    focus: true
                    onClicked: page.closeButtonClicked()
                }
            }
        }
    }
}
