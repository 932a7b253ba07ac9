import QtQuick
import QtPositioning
import Daxum.impl 4.0 as Internal
import "../styles"

// The user's position on a map: a dot at the fix, and around it a circle of the fix's
// horizontal accuracy when that is known and at least `minRadius`. Each item is on the
// map's item list only while it is shown, so fitting the view to the items sees only
// what is visible. Fed a position (a Qt Positioning Position or a plain object with
// its fields), so it works with any source.
Item {
    id: userPosition

    property var map: null
    property var position: null
    property bool sourceAvailable: false
    property bool show: false

    readonly property bool available: sourceAvailable && !!position
                                      && !!position.latitudeValid && !!position.longitudeValid
    readonly property bool accuracyValid: available && !!position.horizontalAccuracyValid
                                          && isFinite(position.horizontalAccuracy)
    readonly property alias circle: userPosCircle
    readonly property alias dot: userPosItem

    visible: false

    // Shows the circle of four times the accuracy around the position; without a
    // position or a valid accuracy, nothing changes.
    function zoomTo() {
        if (!accuracyValid || !map)
            return
        map.visibleRegion = QtPositioning.circle(position.coordinate, 4 * position.horizontalAccuracy)
    }

    Internal.MapCircle {
        id: userPosCircle

        readonly property int minRadius: 25
        readonly property bool itemVisible: userPosition.show && userPosition.accuracyValid
                                            && userPosition.position.horizontalAccuracy >= minRadius

        color: Theme.tintColor
        opacity: 0.25
        border.width: 0
        z: 1

        onItemVisibleChanged: _.showCircle(itemVisible)
    }

    Internal.MapQuickItem {
        id: userPosItem

        readonly property bool itemVisible: userPosition.show && userPosition.available

        coordinate: userPosition.available ? userPosition.position.coordinate : QtPositioning.coordinate()
        anchorPoint: Qt.point(sourceItem.width / 2, sourceItem.height / 2)
        z: 2
        sourceItem: Rectangle {
            width: dp(20)
            height: dp(20)
            radius: width / 2
            color: Theme.tintColor
            border.color: "white"
            border.width: dp(3)
        }

        onItemVisibleChanged: _.showItem(userPosItem, itemVisible)
    }

    QtObject {
        id: _

        function showItem(item, shown) {
            if (!userPosition.map)
                return
            if (shown)
                userPosition.map.addMapItem(item)
            else
                userPosition.map.removeMapItem(item)
        }

        function showCircle(shown) {
            if (shown) {
                userPosCircle.center = Qt.binding(() => userPosition.position.coordinate)
                userPosCircle.radius = Qt.binding(() => userPosition.accuracyValid
                    ? Math.max(userPosition.position.horizontalAccuracy, userPosCircle.minRadius)
                    : userPosCircle.minRadius)
            } else {
                userPosCircle.center = userPosition.position ? userPosition.position.coordinate
                                                             : QtPositioning.coordinate()
                userPosCircle.radius = 0
            }
            showItem(userPosCircle, shown)
        }
    }

    Component.onCompleted: {
        _.showCircle(userPosCircle.itemVisible)
        _.showItem(userPosItem, userPosItem.itemVisible)
    }
}
