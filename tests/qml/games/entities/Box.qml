import QtQuick
import Daxum

// A poolable entity that records the life-cycle signals it receives.
EntityBase {
    id: box

    property var signalLog: []
    property int health: 0

    entityType: "box"
    poolingEnabled: true
    width: 10
    height: 10

    onEntityCreated: signalLog.push("entityCreated")
    onEntityDestroyed: signalLog.push("entityDestroyed")
    onMovedToPool: signalLog.push("movedToPool")
    onUsedFromPool: signalLog.push("usedFromPool")

    Rectangle {
        objectName: "body"
        anchors.fill: parent
    }
}
