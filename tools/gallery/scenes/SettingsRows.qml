import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

GalleryFrame {
    id: frame
    caption: "Settings sections and rows"

    property string layout: "grid"
    property int copies: 2
    property bool autoPrint: true

    scroller: rows
    Flickable {
        id: rows
        anchors.fill: parent
        clip: true
        contentHeight: columns.height
        Flow {
            id: columns
            width: parent.width
            spacing: 24
            readonly property real column: frame.narrow ? width : (width - 24) / 2

            Column {
                width: columns.column
                spacing: 20
                PosSettingsSection {
                    width: parent.width
                    title: "Receipts"
                    description: "Changes apply to this terminal only."
                    rows: [
                        PosSettingsValueRow { title: "Printer"; value: "Front counter (USB)"; locationScoped: true },
                        PosSettingsStepperRow { title: "Receipt copies"; description: "Printed for each paid sale"
                            value: frame.copies; min: 1; max: 3; action: (v) => frame.copies = v },
                        PosSwitchListTile { title: "Print automatically"; subtitle: "After every paid sale"
                            value: frame.autoPrint; action: (v) => frame.autoPrint = v; verticalPadding: 12 },
                        PosSettingsLinkRow { title: "Receipt layout"; description: "Logo, header and footer lines"; tapAction: () => {} },
                        PosSettingsLinkRow { title: "Forget this printer"; description: "Pair it again to print"; destructive: true; tapAction: () => {} }
                    ]
                }
                PosSettingsSection {
                    width: parent.width
                    title: "Display"
                    rows: [
                        PosSettingsChoices { title: "Product layout"; value: frame.layout; action: (v) => frame.layout = v
                            options: [{ value: "list", label: "List", description: "One product per row", preview: "list" },
                                      { value: "grid", label: "Grid", description: "Tiles with pictures", preview: "grid" },
                                      { value: "tabs", label: "Tabs", description: "Categories as tabs", preview: "tabs" }] },
                        PosSettingsChoices { title: "Theme"; value: "light"
                            options: [{ value: "light", label: "Light", description: "Set by the manager" },
                                      { value: "dark", label: "Dark", description: "Dim" }] },
                        PosSettingsChoices { title: "Receipt style"; value: "b"; action: (v) => {}
                            options: [{ value: "a", label: "Automatic layout" }, { value: "b", label: "Compact list view" },
                                      { value: "c", label: "Large grid tiles" }, { value: "d", label: "Stacked with tabs" }] }
                    ]
                }
            }
            Column {
                width: columns.column
                spacing: 20
                PosSettingsSection {
                    width: parent.width
                    title: "Peripherals"
                    rows: [
                        PosSettingsActionRow { title: "Cash drawer"; description: "Opens with each cash sale"; icon: PosLineIcons.banknote
                            status: "Connected"; ok: true
                            command: PosSettingsCommandButton { label: "Open"; pressAction: () => {} } },
                        PosSettingsActionRow { title: "Label printer"; description: "Not found on the network"; icon: PosLineIcons.printer
                            status: "Offline"; error: true
                            command: PosSettingsCommandButton { label: "Retry"; busy: true } },
                        PosSettingsCommandRow { title: "Test page"; description: "Prints one line on every printer"; actionLabel: "Print"
                            pressAction: () => {}; buttonKey: "test-page" },
                        PosSettingsValueRow { title: "Till float"; value: "R 500,00"; valueColor: PosColors.palette.success; selectable: true }
                    ]
                }
                PosSettingsSection {
                    width: parent.width
                    title: "Custom content"
                    child: PosSettingsRows {
                        rows: [
                            PosSettingsValueRow { title: "Terminal"; value: "Till 2" },
                            PosSettingsValueRow { title: "Branch"; value: "Main street" }
                        ]
                    }
                }
                Row {
                    spacing: 16
                    // The compact forms: the value stacks, status and command take a second line.
                    PosSettingsSection {
                        width: 230
                        title: "Narrow"
                        rows: [
                            PosSettingsValueRow { title: "Branch"; value: "Main street"; locationScoped: true },
                            PosSettingsActionRow { title: "Scanner"; icon: PosLineIcons.scanLine; status: "Ready"; ok: true
                                command: PosSettingsCommandButton { label: "Test"; pressAction: () => {} } }
                        ]
                    }
                    PosSettingsFieldRow {
                        width: 300
                        title: "Paper width"
                        description: "The roll in the receipt printer"
                        field: Rectangle { implicitHeight: 40; radius: 8; color: PosColors.palette.surfaceMuted
                            border.color: PosColors.palette.border }
                    }
                }
                Row {
                    spacing: 8
                    PosSettingsStatusTag { label: "Saved"; attention: false }
                    PosSettingsStatusTag { label: "Not saved"; attention: true }
                    PosSettingsScopeTag { label: "Location" }
                }
            }
        }
    }
}
