import QtQuick
import Norvek.DesignSystem

// Search, trailing controls and filters: one line from 860 px, else the filters on a line of
// their own. `filters` is a component given `wide` as a property.
Item {
    id: root

    property Item search: null
    property Item trailing: null
    property Component filters: null

    readonly property bool wide: PosGroupedTableControls.toolbarWide(width)
    readonly property real lineHeight: Math.max(search ? search.implicitHeight : 0, trailing ? trailing.implicitHeight : 0)

    implicitWidth: 860
    implicitHeight: wide || !filtersLoader.active ? lineHeight : lineHeight + 10 + filtersLoader.implicitHeight

    Item {
        id: line
        width: root.width
        height: root.lineHeight
        data: [root.search, root.trailing]
    }
    Binding { target: root.search; property: "x"; value: 0; when: root.search !== null }
    Binding { target: root.search; property: "width"; when: root.search !== null
              value: root.wide ? PosGroupedTableControls.kSearchWidth
                               : root.width - 8 - (root.trailing ? root.trailing.implicitWidth : 0) }
    Binding { target: root.trailing; property: "x"; when: root.trailing !== null
              value: root.search ? root.search.width + 8 : 0 }
    Loader {
        id: filtersLoader
        active: root.filters !== null
        sourceComponent: root.filters
        onLoaded: item.wide = Qt.binding(() => root.wide)
        x: root.wide ? Math.max(root.width - width, (root.trailing ? root.trailing.x + root.trailing.width : 0) + 10) : 0
        y: root.wide ? (root.lineHeight - height) / 2 : root.lineHeight + 10
        width: root.wide ? Math.min(PosGroupedTableControls.kFiltersMaxWidth,
                                    root.width - (root.trailing ? root.trailing.x + root.trailing.width : 0) - 10)
                         : root.width
    }
}
