pragma ComponentBehavior: Bound
import QtQuick
import Norvek.Toolkit
import Norvek.DesignSystem

// One gallery picture: the theme of the requested brightness, a grey page and a navigator
// for dialogs. Scenes put their content in `page` or open dialogs on `navigator`.
PosThemeScope {
    id: frame

    property bool dark: false
    property bool narrow: false
    property int settleMs: 700
    property string caption: ""
    default property alias page: pageArea.data
    readonly property alias navigator: nav
    // A scene taller than its window names its Flickable here; the gallery then writes one
    // picture per window height, setting `pageIndex` for each.
    property Flickable scroller: null
    property int pageIndex: 0
    readonly property int pageCount: scroller && scroller.height > 0
                                     ? Math.max(1, Math.ceil((scroller.contentHeight - 1) / scroller.height)) : 1
    onPageIndexChanged: {
        if (scroller)
            scroller.contentY = Math.max(0, Math.min(pageIndex * scroller.height,
                                                     scroller.contentHeight - scroller.height))
    }

    theme: PosTheme.build(0, dark)

    RouteNavigator {
        id: nav
        anchors.fill: parent
        initialPage: Component {
            Rectangle {
                color: nav.PosColors.palette.groupedCanvas
                Text {
                    x: 24
                    y: 18
                    text: frame.caption
                    color: nav.PosColors.palette.textMuted
                    font.family: nav.PosColors.theme.fontFamily
                    font.pixelSize: 13
                    font.weight: 600
                }
            }
        }
    }
    Item {
        id: pageArea
        anchors.fill: parent
        anchors.topMargin: 48
        anchors.margins: 24
    }

    // Opens a dialog route of `component` with these content properties.
    function openDialog(component, properties) {
        nav.open(component, { kind: Route.Dialog, properties: properties || {} })
    }
}
