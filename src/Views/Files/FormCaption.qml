import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Themes

// The caption of one input of a new-record form, on the input's left in the captions' fifth of the width.
VontarelLabel {
    required property CreateFormLayout layout

    Layout.preferredWidth: layout.captionWidth
    Layout.maximumWidth: layout.captionWidth
    Layout.leftMargin: Theme.formCaptionMargin
    horizontalAlignment: Text.AlignRight
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
