import QtQuick
import Vontarel.Themes
import Vontarel.ViewModels.Work
import Vontarel.Views.Shell
import Vontarel.Views.Work

// The tasks of one work group under the list's title.
WorkListPage {
    id: page

    Accessible.name: page.title
    titleView: NavigationBarView {
        navBarTitle: page.viewModel.NavBarTitle
        unsyncedCount: page.viewModel.UnsyncedCount
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    ListView {
        anchors.fill: parent
        topMargin: Theme.captionMargin
        bottomMargin: Theme.captionMargin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.viewModel.items

        delegate: WorkListRow {
            required property WorkListItem row

            width: ListView.view.width
            task: row
            onClicked: page.viewModel.open(row)
        }
    }
}
