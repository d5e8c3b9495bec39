import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Systems

// The search bar over the rows of the tree on show.
SystemsTreeViewPage {
    id: page

    Accessible.name: page.title

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SearchBar {
            Layout.fillWidth: true
            placeholder: AppResources.placeholderFilterSystems
            onTextEdited: page.searchTextChanged(text)
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.viewModel

            delegate: TreeRow {
                required property int index
                required property var model

                width: ListView.view.width
                glyph: model.icon
                onClicked: page.viewModel.tap(index)
                onToggled: page.viewModel.toggle(index)
            }
        }
    }
}
