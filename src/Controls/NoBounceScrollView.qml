import QtQuick

// A scrolling area that stops at its ends instead of springing back past them.
Flickable {
    boundsBehavior: Flickable.StopAtBounds
    clip: true
}
