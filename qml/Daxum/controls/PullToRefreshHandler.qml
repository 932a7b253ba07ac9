import QtQuick
import "../styles"

// Pull to refresh for a list view or flickable: pulling the content down past its
// top uncovers an arrow that turns round once the pull is long enough; letting go then
// emits refresh. While `refreshing` holds, a strip with a spinning indicator stays
// docked above the content. Once the strip has closed and the list stopped moving, the
// list rests within its bounds again: a refresh that ended while the list still moved
// back from the pull changed its top margin under that movement.
Item {
    id: handler

    property bool pullToRefreshEnabled: true
    property Flickable listView: parent instanceof Flickable ? parent : null
    property bool refreshing: false
    property color contentColor: Theme.disabledColor

    signal refresh()

    width: listView ? listView.width : 0
    height: listView ? listView.height : 0

    onRefreshingChanged: {
        if (!pullToRefreshEnabled || !listView)
            return
        if (refreshing) {
            _.settling = false
            marginAnim.stop()
            listView.topMargin = _.initialTopMargin + content.height
        } else if (_.initialTopMargin < listView.topMargin) {
            _.settling = true
            marginAnim.property = "topMargin"
            marginAnim.startTo(_.initialTopMargin)
        } else {
            _.settling = true
            listView.topMargin = _.initialTopMargin
            marginAnim.property = "contentY"
            marginAnim.startTo(-listView.topMargin)
        }
    }

    QtObject {
        id: _

        property real initialTopMargin: 0
        // A refresh ended: the list is put within its bounds once the strip has closed
        // and the list stopped moving.
        property bool settling: false
        readonly property real headerHeight: handler.listView && handler.listView.headerItem
                                             ? handler.listView.headerItem.height : 0
        // Pulled down more than the strip's height past the resting top.
        readonly property bool willRefresh: !!handler.listView
            && handler.listView.contentY < -(content.height + initialTopMargin + headerHeight)

        function settle() {
            if (!settling || marginAnim.running || handler.listView.moving)
                return
            settling = false
            handler.listView.returnToBounds()
        }
    }

    // The strip lies behind the list's content at the list's top.
    Item {
        id: content
        parent: handler.listView
        z: -1
        x: 0
        y: _.initialTopMargin
        width: handler.listView ? handler.listView.width : 0
        height: dp(48)
        visible: handler.pullToRefreshEnabled

        AppIcon {
            id: arrow
            anchors.centerIn: parent
            iconType: "arrow_downward"
            textItem.font.family: Theme.androidIconFont.name
            size: dp(24)
            color: handler.contentColor
            rotation: _.willRefresh ? 180 : 0
            visible: !handler.refreshing && !!handler.listView && handler.listView.draggingVertically

            Behavior on rotation {
                NumberAnimation { duration: 200 }
            }
        }

        AppActivityIndicator {
            anchors.centerIn: parent
            color: handler.contentColor
            visible: handler.refreshing
        }
    }

    NumberAnimation {
        id: marginAnim

        function startTo(value) {
            to = value
            restart()
        }

        target: handler.listView
        property: "topMargin"
        duration: 250
        easing.type: Easing.OutCubic
        onStopped: _.settle()
    }

    Connections {
        target: handler.listView
        enabled: handler.pullToRefreshEnabled

        function onMovingChanged() {
            _.settle()
        }

        function onDraggingVerticallyChanged() {
            if (handler.listView.draggingVertically) {
                if (!handler.refreshing)
                    _.initialTopMargin = handler.listView.topMargin
            } else if (_.willRefresh && !handler.refreshing) {
                // A pull while a refresh is under way starts no second one.
                handler.refresh()
            }
        }
    }
}
