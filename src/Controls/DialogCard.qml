import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes

// The look every dialog shares: the dimmed window, and over it a card with a blue title bar, the dialog's own
// body and a row of buttons. The card keeps to the window at any size: it takes the width less the margins up to
// a reading width, the title bar and the button row keep their height, and a body too tall for the window
// scrolls inside the card.
Item {
    id: card

    required property string title
    property bool closable: true
    property bool hasButtons: true
    /// The card takes the whole window less the margins, for content that fills it, such as a picture.
    property bool fillWindow: false
    property real bodyMargin: Theme.dialogsBodyMargin
    default property alias content: body.data
    property alias buttons: buttonRow.data

    signal closeTapped

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.dialogsShimBackgroundColor
    }

    Rectangle {
        anchors.fill: frame
        anchors.margins: -Theme.dialogsShadowSize
        radius: Theme.dialogsCornerRadius + Theme.dialogsShadowSize
        color: Theme.translucidBlack
    }

    Rectangle {
        id: frame

        readonly property real availableWidth: card.width - 2 * Theme.dialogsMargin
        readonly property real availableHeight: card.height - 2 * Theme.dialogsMargin

        anchors.centerIn: parent
        width: card.fillWindow ? availableWidth : Math.min(availableWidth, Theme.dialogsMaximumWidth)
        height: card.fillWindow ? availableHeight : Math.min(availableHeight, layout.implicitHeight)
        color: Theme.basePageColor
        radius: Theme.dialogsCornerRadius
        clip: true

        ColumnLayout {
            id: layout

            anchors.fill: parent
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dialogsTitleBarHeight
                color: Theme.vontarelBlue

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.dialogsTitleBarPadding
                    spacing: 0

                    VontarelLabel {
                        Layout.fillWidth: true
                        text: card.title
                        color: Theme.inverseTextColor
                        font.pixelSize: Theme.dialogsTitleFontSize
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                    IconButton {
                        visible: card.closable
                        glyph: MirelFont.close
                        name: AppResources.buttonClose
                        onClicked: card.closeTapped()
                    }
                }
            }

            NoBounceScrollView {
                id: scroller

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: body.implicitHeight + 2 * card.bodyMargin
                contentWidth: width
                contentHeight: card.fillWindow ? height : implicitHeight
                interactive: contentHeight > height
                ScrollIndicator.vertical: ScrollIndicator {
                }

                ColumnLayout {
                    id: body

                    x: card.bodyMargin
                    y: card.bodyMargin
                    width: scroller.width - 2 * card.bodyMargin
                    height: card.fillWindow ? scroller.height - 2 * card.bodyMargin : implicitHeight
                    spacing: Theme.dialogsBodySpacing
                }
            }

            Item {
                visible: card.hasButtons
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.dialogsButtonRowHeight

                Row {
                    id: buttonRow

                    anchors.centerIn: parent
                    spacing: 2 * Theme.buttonMargin
                }
            }
        }
    }
}
