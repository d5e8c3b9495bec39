// The main action of a dialog or a page: filled in the brand blue.

DialogButton {
}
