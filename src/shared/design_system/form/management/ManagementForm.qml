pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// A flat record editor in a dialog: the fields come as data, the draft, checks, saving and
// closing live in ManagementFormState. Closes its route with true after a successful save.
PosDraftGuard {
    id: root

    property string title: ""
    property string submitLabel: "Save changes"
    property string description: ""
    property string size: ""
    property var fields: []
    property var initial: ({})
    property var validate: null
    property var submit: null
    readonly property ManagementFormState form: formState

    anchors.fill: parent
    dirty: formState.dirty
    busy: formState.saving
    owner: dialogOwner

    PosDialogOwner { id: dialogOwner }
    ManagementFormState {
        id: formState
        fields: root.fields
        initial: root.initial
        size: root.size
        submitLabel: root.submitLabel
        validateAction: root.validate
        submitAction: root.submit
        formItem: root
    }
    Component.onDestruction: {
        formState.dismiss()
        dialogOwner.close()
    }

    // Focus and scroll wait one frame, until the field of a newly shown section exists.
    Timer {
        id: focusTimer
        property string key: ""
        property bool focusable: false
        function request(identityKey, canFocus) {
            key = identityKey
            focusable = canFocus
            restart()
        }
        interval: 16
        onTriggered: {
            const element = QmlFind.visible(fieldsColumn, key)
            if (element === null) return
            if (focusable) element.forceActiveFocus()
            dialog.scrollIntoView(element)
        }
    }

    PosAlertDialog {
        id: dialog
        anchors.fill: parent
        size: formState.dialogSize
        scrollable: true
        titleItem: PosDialogTitle {
            title: root.title
            backTooltip: "Back"
            showClose: formState.closeShown
        }
        content: Column {
            id: body
            objectName: "management-form"
            spacing: 0

            Rectangle {
                id: banner
                objectName: "management-form-error"
                visible: formState.error !== ""
                width: body.width
                height: visible ? bannerText.implicitHeight + 24 : 0
                radius: 12
                color: PosColors.palette.groupedFill
                Accessible.role: Accessible.AlertMessage
                Accessible.name: formState.error
                Text {
                    id: bannerText
                    x: 16
                    y: 12
                    width: parent.width - 32
                    text: formState.error
                    wrapMode: Text.Wrap
                    color: PosColors.palette.danger
                    font.pixelSize: PosComponentTokens.bodySize
                    font.weight: PosComponentTokens.medium
                }
            }
            Item { width: 1; height: banner.visible ? 10 : 0 }
            PosTabSelector {
                id: tabs
                objectName: "management-form-sections"
                visible: formState.showsSections
                width: body.width
                items: formState.sectionItems
                value: formState.currentSection
                tabStyle: "content"
                enabled: formState.inputsEnabled
                action: (s) => formState.chooseSection(s)
            }
            Item { width: 1; height: formState.showsSections ? 12 : 0 }
            Text {
                objectName: "management-form-description"
                visible: root.description !== ""
                width: body.width
                height: visible ? implicitHeight : 0
                text: root.description
                wrapMode: Text.Wrap
                color: PosColors.palette.textMuted
                font.pixelSize: PosComponentTokens.bodySize
            }
            Item { width: 1; height: root.description !== "" ? 10 : 0 }
            PosFormFieldColumn {
                id: fieldsColumn
                width: body.width
                Repeater {
                    model: formState.shownFields
                    delegate: ManagementFormField {
                        form: formState
                        dialogOwner: dialogOwner
                    }
                }
            }
        }
        actions: [
            PosDecisionButton {
                objectName: "management-form-submit"
                readonly property int generation: formState.submitGeneration
                kind: "primary"
                text: formState.submitText
                enabled: formState.inputsEnabled
                onClicked: formState.save(generation)
            }
        ]
    }
}
