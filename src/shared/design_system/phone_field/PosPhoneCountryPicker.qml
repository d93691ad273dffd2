pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The country list of the phone field with a search box (name, calling code or ISO code).
// Closes with the chosen ISO code, or with nothing.
Item {
    id: root

    property string selected: ""
    property string query: ""
    readonly property var palette: PosColors.palette
    readonly property var shown: lookup.filterCountries(root.query)

    PosPhoneFieldState { id: lookup }

    function closeWith(value) {
        if (RouteNavigator.route) RouteNavigator.route.close(value)
    }

    PosAlertDialog {
        anchors.fill: parent
        size: "compact"
        titleItem: PosDialogTitle {
            title: "Country"
            closeKey: "pos-phone-country-close"
            closeAction: function() { root.closeWith(null) }
        }
        content: Column {
            id: body
            spacing: 8
            PosTextField {
                objectName: "pos-phone-country-search"
                width: body.width
                label: "Search countries"
                showLabel: false
                hint: "Search"
                text: root.query
                onEdited: (value) => root.query = value
            }
            ListView {
                id: list
                width: body.width
                height: 360
                clip: true
                model: root.shown
                delegate: Item {
                    id: row
                    required property var modelData
                    objectName: "pos-phone-country-" + modelData.iso
                    width: list.width
                    height: 44
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.label
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: row.modelData.iso === root.selected ? root.palette.accentSurface : "transparent"
                    }
                    Text {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24
                        elide: Text.ElideRight
                        text: row.modelData.label
                        color: root.palette.text
                        font.family: PosColors.theme.fontFamily
                        font.pixelSize: 15
                    }
                    TapHandler { onTapped: root.closeWith(row.modelData.iso) }
                }
            }
        }
    }
}
