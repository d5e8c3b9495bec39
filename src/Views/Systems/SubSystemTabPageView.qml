import QtQuick
import Vontarel.Views.Shell
import Vontarel.Views.Systems

SubSystemTabPage {
    id: page

    Accessible.name: page.viewModel ? page.viewModel.NavBarTitle : ""
    tabArea: tabs.area
    titleView: NavigationBarView {
        navBarTitle: page.viewModel ? page.viewModel.NavBarTitle : ""
        unsyncedCount: page.viewModel ? page.viewModel.UnsyncedCount : 0
    }

    RecordTabLayout {
        id: tabs

        page: page
    }
}
