pragma ComponentBehavior: Bound
import QtQuick
import Norvek.DesignSystem

// The labelled choice field: the current value in a box with a chevron; a tap opens the
// option menu under it. Options are { value, text, enabled } objects (or plain texts). Without
// `changedAction`, or without options, it is disabled.
Item {
    id: root

    property string label: ""
    property var items: []
    property var value: undefined
    property var changedAction: null
    property string fieldWidth: ""
    property bool showLabel: true
    property bool grouped: false
    property string hint: ""
    property string errorText: ""
    property real requestedHeight: -1
    property Component labelAction: null
    property var validator: null
    property Component selectedBuilder: null
    property var isPlaceholder: null
    property var optionLabel: null
    property var parentOf: null
    property var searchable: undefined

    readonly property PosDropdownState dropdownState: dropdown
    readonly property var palette: PosColors.palette
    // The same measures and box as the text field.
    readonly property posFieldDecoration decoration: root.PosModalFieldScope.decoration
    readonly property bool touch: decoration.touch
    readonly property real inputHeight: decoration.heightFor(requestedHeight)
    readonly property bool hasError: shownError !== ""
    readonly property real cap: grouped ? Infinity : root.PosFieldWidthScope.capFor(fieldWidth)
    readonly property string shownError: errorText !== "" ? errorText : dropdown.validationError

    function validate(): bool {
        return dropdown.validate()
    }

    implicitWidth: Math.min(448, cap)
    implicitHeight: column.implicitHeight

    PosDropdownState {
        id: dropdown
        label: root.label
        items: root.items
        value: root.value
        hint: root.hint
        action: root.changedAction
        optionLabel: root.optionLabel
        parentOf: root.parentOf
        isPlaceholder: root.isPlaceholder
        validator: root.validator
        searchable: root.searchable
        menu: menuComponent
        anchor: box
        onFocusRequested: box.forceActiveFocus()
    }

    Component {
        id: menuComponent
        PosDropdownMenu {}
    }

    Column {
        id: column
        width: Math.min(root.width, root.cap)
        spacing: 6

        Item {
            visible: root.showLabel && !root.grouped
            width: parent.width
            objectName: "pos-field-label-row"
            height: Math.max(root.decoration.labelRowHeight, labelText.implicitHeight, labelActionLoader.height)

            Text {
                id: labelText
                objectName: "pos-field-label"
                x: root.decoration.labelInset
                width: parent.width - x - labelActionLoader.width
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                color: root.decoration.labelColor
                font: PosColors.theme.font("fieldLabel")
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Loader {
                id: labelActionLoader
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.labelAction
            }
        }

        Rectangle {
            id: box
            objectName: "pos-dropdown-box"
            property bool posFieldDecoration: true
            readonly property bool focusedLook: dropdown.enabled && box.activeFocus
            readonly property real sidePadding: root.grouped ? 0 : 12
            width: parent.width
            height: root.inputHeight
            radius: root.decoration.radius
            color: root.grouped ? "transparent" : root.decoration.fillColor
            border.width: root.grouped ? 0 : root.decoration.outlineWidth(box.focusedLook, root.hasError)
            border.color: root.decoration.outlineColor(box.focusedLook, root.hasError)
            activeFocusOnTab: true
            Keys.onPressed: (event) => { event.accepted = dropdown.handleKey(event.key) }

            Accessible.role: Accessible.Button
            Accessible.name: root.label
            Accessible.description: root.shownError

            Text {
                id: shownValue
                objectName: "pos-dropdown-value"
                visible: !selectedLoader.active
                x: box.sidePadding
                width: chevron.x - x - 8
                anchors.verticalCenter: parent.verticalCenter
                text: dropdown.displayText
                maximumLineCount: 1
                elide: Text.ElideRight
                horizontalAlignment: root.grouped && root.PosInsetFieldValue.alignsEnd ? Text.AlignRight : Text.AlignLeft
                color: !dropdown.enabled ? root.palette.textMuted
                     : dropdown.placeholderLook ? root.palette.textPlaceholder : root.palette.text
                font: PosColors.theme.fieldFont(root.grouped ? PosTextFieldRules.groupedFontSize : root.decoration.inputFontSize)
            }
            Loader {
                id: selectedLoader
                x: box.sidePadding
                width: chevron.x - x - 8
                height: parent.height
                readonly property bool built: root.selectedBuilder !== null && dropdown.hasSelection
                active: built || dropdown.selectedDisplay !== undefined && dropdown.selectedDisplay !== null
                sourceComponent: built ? root.selectedBuilder : dropdown.selectedDisplay
            }
            Binding {
                target: selectedLoader.item
                property: "value"
                value: dropdown.current
                when: selectedLoader.built && selectedLoader.item !== null
            }
            PosIcon {
                id: chevron
                objectName: "pos-dropdown-chevron"
                anchors.right: parent.right
                anchors.rightMargin: box.sidePadding
                anchors.verticalCenter: parent.verticalCenter
                icon: PosDropdownTokens.chevronDownIcon
                size: 20
                color: root.palette.iconMuted
            }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: {
                    if (!dropdown.enabled)
                        return
                    box.forceActiveFocus()
                    dropdown.toggle()
                }
            }
        }

        Text {
            objectName: "pos-field-support"
            visible: root.shownError !== ""
            width: parent.width
            text: root.shownError
            wrapMode: Text.Wrap
            color: root.palette.danger
            font: PosColors.theme.font("fieldSupport")
        }
    }
}
