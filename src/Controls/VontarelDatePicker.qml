import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Helpers
import Vontarel.Resx
import Vontarel.Themes

// A month calendar: the month with arrows to the one before and after, the weekdays, and the days, each a
// finger-sized button. The picked day is filled in blue, today is ringed. The days are one keyboard stop, on which
// the framed day shows a square frame, unlike today's ring; the arrows move it and Space picks it.
ColumnLayout {
    id: picker

    required property DatePickerState calendar

    spacing: 0

    RowLayout {
        Layout.fillWidth: true

        IconButton {
            glyph: MirelFont.previousMonth
            name: AppResources.buttonPreviousMonth
            enabled: picker.calendar.canGoBack
            onClicked: picker.calendar.previousMonth()
        }
        VontarelLabel {
            Layout.fillWidth: true
            text: picker.calendar.monthTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        IconButton {
            glyph: MirelFont.nextMonth
            name: AppResources.buttonNextMonth
            enabled: picker.calendar.canGoForward
            onClicked: picker.calendar.nextMonth()
        }
    }

    DayOfWeekRow {
        Layout.fillWidth: true
        locale: picker.calendar.locale
        delegate: VontarelLabel {
            required property string shortName

            text: shortName
            color: Theme.baseTextColor
            horizontalAlignment: Text.AlignHCenter
        }
    }

    MonthGrid {
        id: grid

        // The grid sizes its cells from its own size: six rows, each a finger's height.
        Layout.fillWidth: true
        Layout.preferredHeight: 6 * Theme.tapSize
        month: picker.calendar.month
        year: picker.calendar.year
        locale: picker.calendar.locale
        spacing: 0
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Table
        Accessible.name: picker.calendar.monthTitle
        Accessible.description: picker.calendar.framedName
        Keys.onPressed: event => event.accepted = picker.calendar.moveFrame(event.key)
        Keys.onSpacePressed: picker.calendar.pickFramed()

        delegate: AbstractButton {
            id: cell

            required property var model
            readonly property bool inMonth: model.month === grid.month
            readonly property bool picked: model.day === picker.calendar.selectedDay && model.month === picker.calendar.selectedMonth && model.year === picker.calendar.selectedYear

            readonly property bool framed: grid.visualFocus && inMonth && model.day === picker.calendar.framedDay

            opacity: inMonth ? 1 : 0
            enabled: inMonth
            focusPolicy: Qt.NoFocus
            Accessible.role: Accessible.Button
            Accessible.name: picker.calendar.dayName(model.year, model.month, model.day)
            onClicked: picker.calendar.pick(model.year, model.month, model.day)

            contentItem: Text {
                text: cell.model.day
                textFormat: Text.PlainText
                font.family: Fonts.text
                font.pixelSize: Theme.baseFontSize
                color: Theme.inverseTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                anchors.centerIn: parent
                width: Math.min(cell.width, cell.height)
                height: width
                radius: width / 2
                color: cell.picked ? Theme.vontarelBlue : Theme.transparent
                border.width: cell.model.today ? Theme.hairlineWidth : 0
                border.color: Theme.accentColor

                Rectangle {
                    objectName: "DayFrame"
                    anchors.fill: parent
                    visible: cell.framed
                    color: Theme.transparent
                    radius: Theme.buttonCornerRadius
                    border.width: Theme.focusBorderWidth
                    border.color: Theme.inverseTextColor
                }
            }
        }
    }
}
