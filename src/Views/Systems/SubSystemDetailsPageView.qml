import QtQuick
import Vontarel.Views.Shell
import Vontarel.Views.Systems

// The sub-system's rows; a long description wraps.
SubSystemDetailsPage {
    id: page

    Accessible.name: page.title

    DetailsView {
        anchors.fill: parent
        viewModel: page.viewModel
        wrapValues: true
    }
}
