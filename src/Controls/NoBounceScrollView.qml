import QtQuick
import Vontarel.Controls
import Vontarel.Themes

// A scrolling area that stops at its ends instead of springing back past them, and scrolls the control that the
// keyboard reaches into view.
Flickable {
    id: view

    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollToFocus {
        view: view
        margin: Theme.buttonMargin
    }
}
