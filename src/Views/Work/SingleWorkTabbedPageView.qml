import QtQuick
import Vontarel.Themes
import Vontarel.Views.Shell
import Vontarel.Views.Work

SingleWorkTabbedPage {
    id: page

    Accessible.name: page.viewModel.NavBarTitle
    tabArea: tabs.area
    titleView: NavigationBarView {
        navBarTitle: page.viewModel.NavBarTitle
        unsyncedCount: page.viewModel.UnsyncedCount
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
