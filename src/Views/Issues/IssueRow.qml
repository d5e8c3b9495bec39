import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.ViewModels.Issues

// One issue of the list: a card of five lines, captions to the right of their column, values to the left. The
// description keeps to one line cut at its end, the association is cut at its start, the status sits on its
// colour only as wide as its words, and the last line shows the files glyph, then the notes glyph, while the issue
// has them. The four columns share the width 3 : 3 : 3 : 5, and the card is 120 high unless its text needs more.
// A tap on the card opens the issue.
ListRow {
    id: row

    required property IssueListIemViewModel issue

    readonly property real unit: (availableWidth - 3 * Theme.issueRowMargin) / 14

    implicitHeight: Math.max(Theme.issueRowHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    topInset: Theme.captionMargin
    bottomInset: Theme.captionMargin
    leftInset: Theme.issueRowMargin
    rightInset: Theme.issueRowMargin
    topPadding: topInset + Theme.captionMargin
    bottomPadding: bottomInset + Theme.issueRowMargin
    leftPadding: leftInset + Theme.issueRowMargin
    rightPadding: rightInset + Theme.issueRowMargin
    Accessible.name: issue.issueIdentifier

    contentItem: Column {
        Line {
            Caption {
                text: AppResources.labelDescription
            }
            Value {
                width: 11 * row.unit + 2 * Theme.issueRowMargin
                text: row.issue.description
            }
        }
        Line {
            Caption {
                text: AppResources.labelIssueId
            }
            Value {
                text: row.issue.issueIdentifier
            }
            Caption {
                text: AppResources.labelPriority
            }
            Value {
                width: 5 * row.unit
                text: row.issue.priority
            }
        }
        Line {
            Caption {
                text: AppResources.labelStatus
            }
            Item {
                width: 3 * row.unit
                height: Theme.issueRowLineHeight

                VontarelLabel {
                    width: Math.min(implicitWidth, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: Theme.issueStatusLeftPadding
                    rightPadding: Theme.issueStatusRightPadding
                    topPadding: Theme.issueStatusVerticalPadding
                    bottomPadding: Theme.issueStatusVerticalPadding
                    text: row.issue.status
                    color: Theme.issueStatusTextColor
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    Accessible.ignored: true

                    background: Rectangle {
                        color: row.issue.statusColor
                    }
                }
            }
            Caption {
                text: AppResources.labelDueDate
            }
            Value {
                width: 5 * row.unit
                text: row.issue.dueDate
            }
        }
        Line {
            Caption {
                text: AppResources.labelAssociatedWith
                elide: Text.ElideRight
            }
            Value {
                text: row.issue.associatedWith
                elide: Text.ElideLeft
            }
            Caption {
                text: AppResources.labelAssignedTo
            }
            Value {
                width: 5 * row.unit
                text: row.issue.assignedPerson
            }
        }
        Line {
            Item {
                width: 3 * row.unit
                height: 1
            }
            Row {
                spacing: Theme.issueRowIconSpacing

                Glyph {
                    visible: row.issue.hasFiles
                    glyph: MirelFont.files
                    Accessible.name: AppResources.labelFiles
                }
                Glyph {
                    visible: row.issue.hasNotes
                    glyph: MirelFont.notes
                    Accessible.name: AppResources.labelNotes
                }
            }
        }
    }

    component Line: Row {
        height: Theme.issueRowLineHeight
        spacing: Theme.issueRowMargin
    }
    component Caption: VontarelLabel {
        width: 3 * row.unit
        height: Theme.issueRowLineHeight
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
        Accessible.ignored: true
    }
    component Value: VontarelLabel {
        width: 3 * row.unit
        height: Theme.issueRowLineHeight
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    component Glyph: FontIcon {
        height: Theme.issueRowLineHeight
        font.pixelSize: Theme.baseFontSize
        Accessible.ignored: !visible
    }
}
