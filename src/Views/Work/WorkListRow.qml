import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.ViewModels.Work

// One task of a work list: a card of two lines over columns that share the width 0.3 : 2.7 : 1 : 1, the first
// left empty. The first line holds the description, on one line cut at its end, then the caption "Status" and the
// status on its colour, only as wide as its words; the second the glyphs of the task's tables, files and notes
// while it has them, then the caption "Due Date" and the date. A tap on the card opens the task.
ListRow {
    id: row

    required property WorkListItem task

    readonly property real unit: (availableWidth - 3 * Theme.workRowMargin) / 5

    implicitHeight: Math.max(Theme.taskRowHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    topInset: Theme.captionMargin
    bottomInset: Theme.captionMargin
    leftInset: Theme.workRowMargin
    rightInset: Theme.workRowMargin
    topPadding: topInset + Theme.captionMargin
    bottomPadding: bottomInset + Theme.workRowMargin
    leftPadding: leftInset + Theme.workRowMargin
    rightPadding: rightInset + Theme.workRowMargin
    Accessible.name: task.description

    contentItem: Column {
        Line {
            Value {
                width: 2.7 * row.unit
                text: row.task.description
            }
            Caption {
                text: AppResources.labelStatus
            }
            Item {
                width: row.unit
                height: Theme.workRowLineHeight

                VontarelLabel {
                    width: Math.min(implicitWidth, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: Theme.taskStatusLeftPadding
                    rightPadding: Theme.taskStatusRightPadding
                    topPadding: Theme.taskStatusVerticalPadding
                    bottomPadding: Theme.taskStatusVerticalPadding
                    text: row.task.status
                    color: row.task.statusTextColor
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Accessible.ignored: false
                    Accessible.name: AppResources.labelStatus + " " + text

                    background: Rectangle {
                        color: row.task.statusColor
                    }
                }
            }
        }
        Line {
            Row {
                width: 2.7 * row.unit
                spacing: Theme.taskRowIconSpacing

                Glyph {
                    visible: row.task.hasTables
                    glyph: MirelFont.table
                    Accessible.name: AppResources.entityTable
                }
                Glyph {
                    visible: row.task.hasFiles
                    glyph: MirelFont.files
                    Accessible.name: AppResources.labelFiles
                }
                Glyph {
                    visible: row.task.hasNotes
                    glyph: MirelFont.notes
                    Accessible.name: AppResources.labelNotes
                }
            }
            Caption {
                text: AppResources.labelDueDate
            }
            Value {
                width: row.unit
                text: row.task.dueDate
            }
        }
    }

    component Line: Row {
        height: Theme.workRowLineHeight
        spacing: Theme.workRowMargin
        leftPadding: 0.3 * row.unit + Theme.workRowMargin
    }
    component Caption: VontarelLabel {
        width: row.unit
        height: Theme.workRowLineHeight
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
        Accessible.ignored: true
    }
    component Value: VontarelLabel {
        height: Theme.workRowLineHeight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    component Glyph: FontIcon {
        height: Theme.workRowLineHeight
        font.pixelSize: Theme.baseFontSize
        Accessible.ignored: !visible
    }
}
