// The main action of a dialog or a page: filled in the brand blue. In a dialog it is the dialog's own button,
// which Return presses wherever the keyboard is, unless another button shows its frame.

DialogButton {
    readonly property bool mainAction: true
}
