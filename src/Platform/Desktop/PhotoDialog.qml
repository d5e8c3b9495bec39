import QtQuick
import QtQuick.Dialogs

// The picture picker: the app's own touch dialog on every platform, so that it follows the theme.
FileDialog {
    fileMode: FileDialog.OpenFile
    options: FileDialog.DontUseNativeDialog | FileDialog.ReadOnly
}
