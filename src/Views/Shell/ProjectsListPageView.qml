import QtQuick
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Shell

// Holds the place of the project list.
ProjectsListPage {
    id: page

    Accessible.name: AppResources.pageTitleProjectsList
    titleView: NavigationBarView {
        navBarTitle: page.viewModel.NavBarTitle
        unsyncedCount: page.viewModel.UnsyncedCount
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.basePageColor
    }

    VontarelLabel {
        anchors.centerIn: parent
        width: Math.min(parent.width, Theme.pageMaximumWidth) - 2 * Theme.pagePadding
        text: AppResources.titleProjects
        font.pixelSize: Theme.placeholderFontSize
        horizontalAlignment: Text.AlignHCenter
        color: Theme.placeholderColor
    }
}
