import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.ViewModels.Work

// One work group: a card of three lines. The category sits centred on the first, cut at its end; the association
// follows its caption, cut at its start, since a path's last names tell groups apart; the completed share sits on
// its colour beside the caption "Complete". Captions stand right of the first quarter, values to its left. A tap on
// the card opens the group's tasks.
ListRow {
    id: row

    required property WorkViewItem group

    readonly property real quarter: (availableWidth - 3 * Theme.workRowMargin) / 4

    topInset: Theme.captionMargin
    bottomInset: Theme.captionMargin
    leftInset: Theme.workRowMargin
    rightInset: Theme.workRowMargin
    topPadding: topInset + Theme.captionMargin
    bottomPadding: bottomInset + Theme.workRowMargin
    leftPadding: leftInset + Theme.workRowMargin
    rightPadding: rightInset + Theme.workRowMargin
    Accessible.name: group.category + " " + group.associatedWith

    contentItem: Column {
        spacing: Theme.workRowSpacing

        Line {
            text: row.group.category
            width: row.availableWidth
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            spacing: Theme.workRowMargin

            Caption {
                text: AppResources.labelAssociatedWith
            }
            Line {
                width: 3 * row.quarter + 2 * Theme.workRowMargin
                text: row.group.associatedWith
                elide: Text.ElideLeft
            }
        }
        Row {
            spacing: Theme.workRowMargin

            Caption {
                text: AppResources.taskStatusComplete
            }
            Line {
                width: row.quarter
                leftPadding: Theme.workShareLeftPadding
                rightPadding: Theme.workShareRightPadding
                topPadding: Theme.workShareVerticalPadding
                bottomPadding: Theme.workShareVerticalPadding
                height: implicitHeight
                horizontalAlignment: Text.AlignHCenter
                text: row.group.completedText
                color: row.group.completedTextColor
                Accessible.ignored: false
                Accessible.name: AppResources.taskStatusComplete + " " + text

                background: Rectangle {
                    color: row.group.completedColor
                }
            }
        }
    }

    component Line: VontarelLabel {
        height: Theme.workRowLineHeight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    component Caption: Line {
        width: row.quarter
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
    }
}
