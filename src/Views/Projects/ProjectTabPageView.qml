import QtQuick
import Vontarel.Themes
import Vontarel.Views.Projects
import Vontarel.Views.Shell

// The project's tabs under its name and the badge of waiting changes.
ProjectTabPage {
    id: page

    Accessible.name: page.viewModel ? page.viewModel.NavBarTitle : ""
    tabArea: tabs.area
    titleView: NavigationBarView {
        navBarTitle: page.viewModel ? page.viewModel.NavBarTitle : ""
        unsyncedCount: page.viewModel ? page.viewModel.UnsyncedCount : 0
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    TabbedPageLayout {
        id: tabs

        page: page
    }
}
