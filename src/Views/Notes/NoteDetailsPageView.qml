import QtQuick
import Vontarel.Themes
import Vontarel.Views.Notes
import Vontarel.Views.Shell

// The note's rows; its text wraps, in a row never lower than the others' group spacing.
NoteDetailsPage {
    id: page

    Accessible.name: page.title

    DetailsView {
        anchors.fill: parent
        viewModel: page.viewModel
        wrapValues: true
        minimumHeights: ({
                "NoteText": Theme.noteTextMinimumHeight
            })
    }
}
