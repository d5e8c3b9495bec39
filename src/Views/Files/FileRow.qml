import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes

// One attachment: its name, the view icon for a picture and the remove icon where the file may still be taken
// back. A file list shows remove only on a file not yet uploaded; a form shows it on every row. Each icon is a
// finger's tap area, named after the file, so that a screen reader says which file it acts on.
Rectangle {
    id: row

    required property string name
    required property bool isImage
    /// Whether the remove icon shows.
    property bool removable: false

    signal viewClicked
    signal removeClicked

    implicitHeight: Theme.fileRowHeight
    color: Theme.basePageColor
    Accessible.role: Accessible.ListItem
    Accessible.name: name

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.fileRowMargin
        anchors.rightMargin: Theme.fileRowMargin
        spacing: Theme.fileRowMargin

        VontarelLabel {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.fileRowMargin
            text: row.name
            color: Theme.detailsTextColor
            wrapMode: Text.NoWrap
            elide: Text.ElideMiddle
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        IconButton {
            // The place stays when hidden, so that the remove icons of all rows line up.
            Layout.preferredWidth: Theme.tapSize
            opacity: row.isImage ? 1 : 0
            enabled: row.isImage
            glyph: MirelFont.view
            name: AppResources.buttonView + " " + row.name
            color: Theme.fileViewIconColor
            onClicked: row.viewClicked()
        }
        IconButton {
            Layout.preferredWidth: Theme.tapSize
            visible: row.removable
            glyph: MirelFont.delete_
            name: AppResources.buttonDelete + " " + row.name
            color: Theme.fileRemoveIconColor
            onClicked: row.removeClicked()
        }
    }
}
