import QtQuick
import "../styles"

// The header or footer of a list view that emits refresh when it comes into view:
// a footer each time it comes wholly into view (endless lists), a header each time
// the list is pulled down past its top.
Item {
    id: handler

    property ListView listView: parent && parent.parent instanceof ListView ? parent.parent : null
    property alias canRefresh: handler.visible
    property alias defaultAppActivityIndicatorVisible: defaultAppActivityIndicator.visible

    signal refresh()

    height: visible ? dp(48) : 0
    width: visible && parent ? parent.width : 0

    QtObject {
        id: _

        readonly property bool isHeader: !!handler.listView && handler.listView.headerItem === handler
        readonly property bool isFooter: !!handler.listView && handler.listView.footerItem === handler
        property point posInList: Qt.point(0, 0)
        property bool isAtBeginning: false
        property bool isAtEnd: true
        property bool refreshing: false

        onIsAtEndChanged: {
            if (isAtEnd && isFooter)
                callRefresh()
        }

        onIsAtBeginningChanged: {
            if (isAtBeginning && isHeader && posInList.y < handler.height)
                callRefresh()
        }

        // The guard only stops re-entry while the signal is being handled.
        function callRefresh() {
            if (refreshing || !handler.visible)
                return
            refreshing = true
            handler.refresh()
            refreshing = false
        }
    }

    Connections {
        id: listViewConnection

        target: handler.listView

        function onContentHeightChanged() {
            Qt.callLater(listViewConnection.updateProperties)
        }

        function onContentYChanged() {
            Qt.callLater(listViewConnection.updateProperties)
        }

        function onHeightChanged() {
            Qt.callLater(listViewConnection.updateProperties)
        }

        function updateProperties() {
            if (!handler.listView)
                return
            _.posInList = handler.mapToItem(handler.listView, 0, 0)
            _.isAtBeginning = _.posInList.y > 1
            // Touching the bottom edge counts as wholly in view, so that a list that
            // comes to rest at its end reaches its footer.
            _.isAtEnd = _.posInList.y <= handler.listView.height - handler.height
        }
    }

    AppActivityIndicator {
        id: defaultAppActivityIndicator
        anchors.centerIn: parent
        height: parent.height
        width: height
        color: Theme.disabledColor
    }
}
