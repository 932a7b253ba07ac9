import QtQuick

// A row of player slots built from a list of players, with a divider after the first
// slot; the list given anew builds the row anew.
Row {
    id: badgesView

    // Players to show, in order.
    property var players
    // Handed to every slot.
    property bool ready: false
    // The slots and the divider this row made, in the order made.
    property var subviews: []

    anchors.centerIn: parent
    spacing: 20

    onPlayersChanged: build()
    onReadyChanged: {
        for (const item of subviews) {
            if (item.ready !== undefined)
                item.ready = ready
        }
    }

    function build() {
        for (const item of subviews)
            item.destroy()
        subviews = []
        if (players === undefined || players === null)
            return
        if (!Array.isArray(players)) {
            console.warn("PlayerBadgesView: players is no list:", players)
            return
        }
        const slotComponent = Qt.createComponent("PlayerView.qml")
        const dividerComponent = Qt.createComponent("PlayersDivider.qml")
        if (slotComponent.status !== Component.Ready) {
            console.log("Error: " + slotComponent.errorString())
            return
        }
        const made = []
        players.forEach((player, index) => {
            if (index === 1) {
                const divider = dividerComponent.createObject(badgesView)
                divider.anchors.verticalCenter = badgesView.verticalCenter
                made.push(divider)
            }
            made.push(slotComponent.createObject(badgesView, {"player": player, "ready": badgesView.ready}))
        })
        subviews = made
    }
}
