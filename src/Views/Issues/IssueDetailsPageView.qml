import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Resx
import Vontarel.Themes
import Vontarel.Views.Issues
import Vontarel.Views.Shell

// Add Response stays above the issue's rows, which scroll beneath it; the description wraps.
IssueDetailsPage {
    id: page

    Accessible.name: page.title

    Rectangle {
        anchors.fill: parent
        color: Theme.mainWrapperBackgroundColor
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PrimaryButton {
            Layout.margins: Theme.buttonMargin
            text: AppResources.buttonAddResponse
            onClicked: page.viewModel.addResponse()
        }
        DetailsView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            viewModel: page.viewModel
            wrapValues: true
        }
    }
}
