import QtQuick
import QtQuick.Controls.Basic
import Vontarel.Themes

// A row of a list that opens what it shows: one tap area, and one keyboard stop that draws a blue frame and opens
// the row by Return as by Space, as a desktop list does. The ground darkens while a finger presses it.
AbstractButton {
    id: row

    property color restColor: Theme.basePageColor
    property color pressedColor: Theme.listViewSelectedItemBackgroundColor

    // Only a row that shows its frame takes Return: a framed button inside it passes Return up through the row,
    // which must not then open.
    function openByKey(event) {
        event.accepted = row.visualFocus;
        if (row.visualFocus)
            row.clicked();
    }

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: event => openByKey(event)
    Keys.onEnterPressed: event => openByKey(event)

    background: Rectangle {
        color: row.pressed ? row.pressedColor : row.restColor
        border.width: row.visualFocus ? Theme.focusBorderWidth : 0
        border.color: Theme.vontarelBlue
    }
}
