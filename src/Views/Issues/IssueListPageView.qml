import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.ViewModels.Issues
import Vontarel.Views.Issues

// The search bar and the Add Issue button over the issues of the parent.
IssueListPage {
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
            placeholder: AppResources.placeholderFilterIssues
            onTextEdited: page.viewModel.search(text)
        }
        PrimaryButton {
            Layout.margins: Theme.buttonMargin
            visible: page.viewModel.canAdd
            text: AppResources.buttonAddIssue
            onClicked: page.viewModel.addIssue()
        }
        ListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            topMargin: Theme.captionMargin
            bottomMargin: Theme.captionMargin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.viewModel.items

            delegate: IssueRow {
                required property IssueListIemViewModel row

                width: ListView.view.width
                issue: row
                onClicked: page.viewModel.open(row)
            }
        }
    }
}
