import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.ViewModels.Projects
import Vontarel.Views.Projects
import Vontarel.Views.Shell

// The search bar over the list of projects.
ProjectsListPage {
    id: page

    Accessible.name: AppResources.pageTitleProjectsList
    titleView: NavigationBarView {
        navBarTitle: page.viewModel.NavBarTitle
        unsyncedCount: page.viewModel.UnsyncedCount
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SearchBar {
            Layout.fillWidth: true
            placeholder: AppResources.placeholderFilterProjects
            onTextEdited: page.searchTextChanged(text)
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            topMargin: Theme.captionMargin
            bottomMargin: Theme.captionMargin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.viewModel.items

            delegate: ProjectRow {
                required property ProjectSummaryViewModel row

                width: ListView.view.width
                project: row
                onClicked: page.itemTapped(row)
                onSyncClicked: page.syncClicked(row.id)
            }
        }
    }
}
