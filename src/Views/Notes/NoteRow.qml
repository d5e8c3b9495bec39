import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes

// One note of the list: a card of its text on one line, who entered it and when, its last edit, and the files
// glyph while the note has files. A tap on the card opens the note.
ListRow {
    id: row

    required property string noteText
    required property string enteredBy
    required property string enteredDate
    required property string lastEdit
    required property string lastEditBy
    required property bool hasFiles

    implicitHeight: Theme.noteRowHeight
    topInset: Theme.captionMargin
    bottomInset: Theme.captionMargin
    leftInset: Theme.noteRowMargin
    rightInset: Theme.noteRowMargin
    topPadding: topInset + Theme.captionMargin
    bottomPadding: bottomInset + Theme.noteRowMargin
    leftPadding: leftInset + Theme.noteRowMargin
    rightPadding: rightInset + Theme.noteRowMargin
    Accessible.name: noteText

    contentItem: GridLayout {
        columns: 2
        columnSpacing: Theme.noteRowMargin
        rowSpacing: 0

        Caption {
            text: AppResources.labelDescription
        }
        Value {
            text: row.noteText
        }
        Caption {
            text: AppResources.labelEnteredBy
        }
        Value {
            text: row.enteredBy
        }
        Caption {
            text: AppResources.labelDateEntered
        }
        Value {
            text: row.enteredDate
        }
        Caption {
            text: AppResources.labelDateOfLastEdit
        }
        Value {
            text: row.lastEdit
        }
        Caption {
            text: AppResources.labelLastEditBy
        }
        Value {
            text: row.lastEditBy
        }
        FontIcon {
            Layout.preferredWidth: (row.availableWidth - Theme.noteRowMargin) / 4
            Layout.preferredHeight: Theme.noteRowIconLineHeight
            horizontalAlignment: Text.AlignRight
            rightPadding: Theme.captionMargin
            glyph: MirelFont.files
            font.pixelSize: Theme.baseFontSize
            opacity: row.hasFiles ? 1 : 0
            Accessible.ignored: !row.hasFiles
            Accessible.name: AppResources.labelFiles
        }
        Item {
            Layout.fillWidth: true
        }
    }

    // A quarter of the width for the captions, the rest for the values.
    component Caption: VontarelLabel {
        Layout.preferredWidth: (row.availableWidth - Theme.noteRowMargin) / 4
        Layout.preferredHeight: Theme.noteRowLineHeight
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: Theme.inverseTextColor
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
        Accessible.ignored: true
    }
    component Value: VontarelLabel {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.noteRowLineHeight
        verticalAlignment: Text.AlignVCenter
        color: Theme.inverseTextColor
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
