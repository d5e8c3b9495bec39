import QtQuick
import QtQuick.Layouts
import Vontarel.Controls
import Vontarel.Themes

// The main menu: the logo, then one row per entry.
Rectangle {
    id: menu

    required property var entries

    signal selected(int index)

    color: Theme.basePageColor

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.mainMenuHeaderPadding
            Layout.preferredHeight: Theme.mainMenuLogoHeight
            Layout.preferredWidth: Theme.mainMenuLogoHeight
            source: "qrc:/qt/qml/Vontarel/Controls/Assets/Logo.svg"
            sourceSize.height: Theme.mainMenuLogoHeight
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        Repeater {
            model: menu.entries

            MainMenuItemTemplate {
                required property var modelData
                required property int index

                Layout.fillWidth: true
                name: modelData.Name
                glyph: modelData.Icon
                onClicked: menu.selected(index)
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
