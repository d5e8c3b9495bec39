import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Themes
import Vontarel.ViewModels.Projects

// One project of the list: a round badge, the name and status, the counts of open work and issues, the last
// activity, and while changes wait, a red button with their number. A tap on the row opens the project.
ListRow {
    id: row

    required property ProjectSummaryViewModel project

    signal syncClicked

    implicitHeight: Theme.projectRowHeight
    topInset: Theme.projectRowMargin / 2
    bottomInset: Theme.projectRowMargin / 2
    leftInset: Theme.projectRowMargin
    rightInset: Theme.projectRowMargin
    topPadding: topInset + Theme.captionMargin
    bottomPadding: bottomInset + Theme.projectRowMargin
    leftPadding: leftInset + Theme.projectRowMargin
    rightPadding: rightInset + Theme.projectRowMargin
    Accessible.name: project.name
    pressedColor: Theme.mainWrapperBackgroundColor

    contentItem: Item {
        id: cells

        // Three star columns follow the badge's: the name and the counts take eight parts, the status and the last
        // activity four, the sync button three. The button's column is kept while the button is hidden, so the
        // columns of every row line up whether or not its changes wait.
        readonly property real part: (width - Theme.projectRowIconColumnWidth - 3 * Theme.projectRowMargin) / 15

        Rectangle {
            width: Theme.projectRowBadgeSize
            height: Theme.projectRowBadgeSize
            x: (Theme.projectRowIconColumnWidth - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            radius: width / 2
            color: Theme.rowBadgeColor

            FontIcon {
                anchors.fill: parent
                glyph: MirelFont.briefcase
                font.pixelSize: Theme.projectRowIconFontSize
            }
        }
        Column {
            id: nameColumn

            x: Theme.projectRowIconColumnWidth + Theme.projectRowMargin
            width: 8 * cells.part

            RowText {
                text: row.project.name
                font.bold: true
            }
            RowText {
                text: row.project.workItemsCountString
                font.italic: true
            }
            RowText {
                text: row.project.openIssuesCountString
                font.italic: true
            }
        }
        Column {
            id: statusColumn

            x: nameColumn.x + nameColumn.width + Theme.projectRowMargin
            width: 4 * cells.part

            RowText {
                text: row.project.status
            }
            RowText {
                text: row.project.lastActivity
            }
        }
        Button {
            id: sync

            x: statusColumn.x + statusColumn.width + Theme.projectRowMargin
            y: Theme.projectRowSyncMargin
            width: 3 * cells.part
            height: parent.height - 2 * Theme.projectRowSyncMargin
            visible: row.project.syncShown
            text: row.project.unsyncedCount
            Accessible.name: row.project.unsyncedCount + " " + row.project.unsyncedCaption
            onClicked: row.syncClicked()

            background: Rectangle {
                color: Theme.colorRed
                border.width: sync.visualFocus ? Theme.focusBorderWidth : 0
                border.color: Theme.inverseTextColor
            }
            contentItem: VontarelLabel {
                text: sync.text
                color: Theme.baseTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }

    component RowText: VontarelLabel {
        width: parent.width
        height: row.availableHeight / 3
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
