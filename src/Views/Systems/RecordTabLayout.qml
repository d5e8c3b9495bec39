import QtQuick
import Vontarel.Themes
import Vontarel.Views.Shell

// The tabs of a system or sub-system over the page's background.
Item {
    id: layout

    required property TabbedPage page
    readonly property alias area: tabs.area

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    TabbedPageLayout {
        id: tabs

        page: layout.page
    }
}
