import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// The frame of every dialog: header, body and footer on a dialog surface, as wide as its size
// class (or its choice count) allows; a bottom sheet on narrow screens.
Item {
    id: root

    // A plain title becomes a dialog title with a close button.
    property string title: ""
    // A ready-made title row (PosDialogTitle) or any item, which gets a close button.
    property Item titleItem: null
    property var titlePadding: undefined
    property Item content: null
    // { left, top, right, bottom }; 22/8 wide, 16 narrow when not given.
    property var contentPadding: undefined
    property Item feedback: null
    property list<Item> actions
    property color backgroundColor: PosColors.palette.surface
    property color surfaceTintColor: "transparent"
    property real radius: PosTheme.dialogRadius
    property string alignment: "center"
    // Size class: "compact", "medium", "selection", "picker" or "workflow".
    property string size: ""
    property int choiceCount: -1
    // Constraints: a maximum width picks the class when no size is given.
    property real constraintsMaxWidth: -1
    property real minimumHeight: 0
    property real maximumHeight: Infinity
    property bool scrollable: false

    readonly property bool narrow: PosDialogFrame.isNarrow(LayoutMetrics.screenWidth)
    readonly property bool hasTitle: title.length > 0 || titleItem !== null
    readonly property var bodyPadding: contentPadding !== undefined ? contentPadding
        : narrow ? { left: 16, top: 16, right: 16, bottom: 16 } : { left: 22, top: 8, right: 22, bottom: 8 }
    readonly property bool hasFooter: feedback !== null || actions.length > 0
    readonly property real dialogWidth: PosDialogFrame.dialogWidth(choiceCount, size, constraintsMaxWidth,
                                                                    LayoutMetrics.screenWidth)
    readonly property alias surface: surface

    // A title item that is already a dialog title is shown as it is.
    function isDialogTitle(item) {
        return item !== null && item.posDialogTitle === true
    }

    PosDialogSurface {
        id: surface
        anchors.fill: parent
        backgroundColor: root.backgroundColor
        surfaceTintColor: root.surfaceTintColor
        radius: root.radius
        alignment: root.alignment
        fixedWidth: root.narrow ? -1 : root.dialogWidth
        minimumHeight: root.minimumHeight
        maximumHeight: root.maximumHeight
        child: frame
    }

    Item {
        id: frame
        implicitWidth: root.dialogWidth
        implicitHeight: header.height + (body.shown ? body.implicitHeight : 0) + footer.height

        PosModalHeader {
            id: header
            visible: root.hasTitle
            width: frame.width
            height: visible ? implicitHeight : 0
            child: root.titleItem === null ? plainTitle
                 : root.isDialogTitle(root.titleItem) ? root.titleItem : wrappedHeader
        }
        PosModalBody {
            id: body
            // Wide dialogs keep the padded content area even without content.
            readonly property bool shown: root.content !== null || !root.narrow
            visible: shown
            y: header.height
            width: frame.width
            height: shown ? Math.max(0, frame.height - header.height - footer.height) : 0
            leftPadding: root.bodyPadding.left
            topPadding: root.bodyPadding.top
            rightPadding: root.bodyPadding.right
            bottomPadding: root.bodyPadding.bottom

            Item {
                id: bodyArea
                implicitHeight: root.content === null ? 0
                              : root.scrollable ? scroller.implicitHeight : fields.implicitHeight

                PosModalScrollView {
                    id: scroller
                    visible: root.scrollable
                    anchors.fill: parent
                    child: root.scrollable ? fields : null
                }
                Item {
                    id: plainSlot
                    visible: !root.scrollable
                    anchors.fill: parent
                    data: root.scrollable ? [] : [fields]
                }
            }
        }
        Item {
            id: footer
            y: frame.height - height
            width: frame.width
            height: root.hasFooter ? footerColumn.height : 0
            Column {
                id: footerColumn
                width: parent.width
                Item {
                    id: feedbackLine
                    visible: root.feedback !== null
                    width: parent.width
                    height: visible ? feedbackSlot.height + 16 : 0
                    Accessible.role: Accessible.AlertMessage
                    Item {
                        id: feedbackSlot
                        x: root.narrow ? 16 : 18
                        y: 8
                        width: parent.width - 2 * x
                        height: root.feedback ? root.feedback.implicitHeight : 0
                        data: root.feedback ? [root.feedback] : []
                        onWidthChanged: if (root.feedback) root.feedback.width = width
                    }
                }
                PosModalFooter {
                    id: footerRow
                    visible: root.actions.length > 0
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    actions: Array.from(root.actions)
                }
            }
        }
    }

    // A dialog with a title lays its content on a filled surface, with modal field widths;
    // one without shows it unchanged.
    Item {
        id: fields
        width: parent ? parent.width : 0
        height: root.scrollable ? implicitHeight : (parent ? parent.height : 0)
        implicitHeight: root.content ? root.content.implicitHeight : 0

        PosModalFieldScope {
            id: titledWrap
            anchors.fill: parent
            PosInsetGroupSurface {
                id: surfaceMark
                anchors.fill: parent
            }
        }
        Item {
            id: contentBox
            parent: root.hasTitle ? surfaceMark : fields
            width: fields.width
            height: fields.height
            data: root.content ? [root.content] : []
            onWidthChanged: if (root.content) root.content.width = width
            onHeightChanged: if (root.content && !root.scrollable) root.content.height = height
        }
    }

    PosDialogTitle {
        id: plainTitle
        visible: root.titleItem === null && root.title.length > 0
        title: root.title
    }
    PosDialogHeader {
        id: wrappedHeader
        visible: root.titleItem !== null && !root.isDialogTitle(root.titleItem)
        title: root.titleItem !== null && !root.isDialogTitle(root.titleItem) ? root.titleItem : null
    }
}
