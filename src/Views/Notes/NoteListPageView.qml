import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Notes

// The Add Note button over the notes of the parent.
NoteListPage {
    id: page

    Accessible.name: page.title

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PrimaryButton {
            Layout.margins: Theme.buttonMargin
            text: AppResources.buttonAddNote
            onClicked: page.viewModel.addNote()
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            topMargin: Theme.captionMargin
            bottomMargin: Theme.captionMargin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.viewModel.items

            delegate: NoteRow {
                required property int index

                width: ListView.view.width
                onClicked: page.viewModel.open(index)
            }
        }
    }
}
