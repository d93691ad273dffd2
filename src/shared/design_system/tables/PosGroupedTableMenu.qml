import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The round "Sort and export" button and its menu: sorts, options, page sizes and export.
Item {
    id: root

    // [{ value, label }]
    property var sorts: []
    property var sort
    // [{ label, checked }]
    property var options: []
    property int pageSize: 50
    property bool pageSizes: false
    property bool showExport: false
    property string exportLabel: "Export CSV"
    property bool exportable: false

    signal sortChosen(var value)
    signal optionChosen(int index)
    signal pageSizeChosen(int size)
    signal exportChosen()

    readonly property bool inDialog: RouteNavigator.route !== null && RouteNavigator.route.kind !== Route.Page
    readonly property var entries: PosGroupedTableControls.menuEntries(sorts, sort, options, pageSize, pageSizes,
                                                                       showExport, inDialog, exportLabel, exportable)

    function choose(index: int) {
        const entry = root.entries[index]
        if (!PosGroupedTableControls.reportsChoice(entry, root.pageSize)) return
        if (entry.kind === "export") root.exportChosen()
        else if (entry.kind === "pageSize") root.pageSizeChosen(entry.value)
        else if (entry.kind === "option") root.optionChosen(entry.value)
        else root.sortChosen(entry.value)
    }

    width: 44
    height: 44
    Accessible.role: Accessible.Button
    Accessible.name: "Sort and export"

    PosPopupMenuLauncher {
        id: launcher
        anchor: root
        onChosen: (index) => root.choose(index)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: PosColors.palette.groupedFill
        PosIcon {
            anchors.centerIn: parent
            icon: 0xF0092
            size: 20
            color: PosColors.palette.textStrong
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: launcher.show(root.entries)
    }
}
