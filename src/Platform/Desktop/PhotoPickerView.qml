import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Platform
import Vontarel.Resx
import Vontarel.Themes

// The picture picker: the folder's path with the way up, the kinds of file offered, and the folder's tiles, each
// a thumbnail over its name. The highlighted tile is the dialog's choice.
PhotoPickerDialog {
    id: root

    DialogCard {
        title: root.dialogTitle
        fillWindow: true
        onCloseTapped: root.cancel()

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.pickerTilePadding

            IconButton {
                glyph: MirelFont.folderUp
                name: AppResources.buttonFolderUp
                enabled: root.folder.canGoUp
                onClicked: root.goUp()
            }
            VontarelLabel {
                Layout.fillWidth: true
                text: root.folder.path
                wrapMode: Text.NoWrap
                elide: Text.ElideLeft
            }
        }
        VontarelLabel {
            Layout.fillWidth: true
            text: AppResources.labelPictureTypes
            color: Theme.baseTextColor
        }
        GridView {
            id: grid

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.folder
            cellWidth: Theme.pickerTileWidth
            cellHeight: Theme.pickerTileHeight
            currentIndex: root.chosenRow
            onCurrentIndexChanged: root.choose(currentIndex)
            Keys.onReturnPressed: root.activate(currentIndex)
            Keys.onEnterPressed: root.activate(currentIndex)
            ScrollIndicator.vertical: ScrollIndicator {
            }

            delegate: AbstractButton {
                id: tile

                required property int index
                required property string name
                required property bool isFolder
                required property url thumbnail

                width: grid.cellWidth
                height: grid.cellHeight
                padding: Theme.pickerTilePadding
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.Button
                Accessible.name: name
                onClicked: root.tap(index)
                onDoubleClicked: root.doubleTap(index)

                background: Rectangle {
                    anchors.fill: parent
                    anchors.margins: Theme.hairlineWidth
                    radius: Theme.buttonCornerRadius
                    color: tile.GridView.isCurrentItem ? Theme.vontarelBlue : Theme.mainWrapperBackgroundColor
                }
                contentItem: ColumnLayout {
                    spacing: Theme.pickerTilePadding

                    Item {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Theme.pickerThumbnailWidth
                        Layout.preferredHeight: Theme.pickerThumbnailHeight

                        FontIcon {
                            anchors.fill: parent
                            visible: picture.status !== Image.Ready || picture.implicitWidth === 0
                            glyph: tile.isFolder ? MirelFont.folder : MirelFont.picture
                            font.pixelSize: Theme.pickerGlyphSize
                            color: Theme.placeholderColor
                        }
                        Image {
                            id: picture

                            anchors.fill: parent
                            source: tile.thumbnail
                            sourceSize.width: Theme.pickerThumbnailWidth
                            sourceSize.height: Theme.pickerThumbnailHeight
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            Accessible.ignored: true
                        }
                    }
                    VontarelLabel {
                        Layout.fillWidth: true
                        text: tile.name
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.NoWrap
                        elide: Text.ElideMiddle
                        Accessible.ignored: true
                    }
                }
            }

            VontarelLabel {
                anchors.centerIn: parent
                width: parent.width
                visible: !root.folder.listing && grid.count === 0
                text: AppResources.labelNoPictures
                horizontalAlignment: Text.AlignHCenter
            }
        }

        buttons: [
            PrimaryButton {
                text: AppResources.buttonOpen
                enabled: root.pictureChosen
                onClicked: root.open()
            },
            SecondaryButton {
                text: AppResources.buttonCancel
                onClicked: root.cancel()
            }
        ]
    }
}
