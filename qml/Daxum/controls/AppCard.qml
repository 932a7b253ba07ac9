import QtQuick

// A card: up to four cells (header, media, content, actions) stacked on a shadowed
// paper, with margins around the paper. Its swipe area is off until swipeEnabled is
// set; the paper rises while a swipe is active.
Item {
    id: card

    readonly property alias paper: paper
    readonly property alias cardSwipeArea: swipeArea
    property bool swipeEnabled: false
    property real margin: 0
    property real topMargin: margin
    property real bottomMargin: margin
    property real leftMargin: margin
    property real rightMargin: margin
    property var header: null
    property var media: null
    property var content: null
    property var actions: null

    width: parent ? parent.width : 0
    height: cardColumn.height + topMargin + bottomMargin

    onHeaderChanged: _.arrangeCells()
    onMediaChanged: _.arrangeCells()
    onContentChanged: _.arrangeCells()
    onActionsChanged: _.arrangeCells()
    Component.onCompleted: _.arrangeCells()

    QtObject {
        id: _

        // Puts the set cells into the column in their fixed order.
        function arrangeCells() {
            const cells = [card.header, card.media, card.content, card.actions].filter(cell => !!cell)
            for (const cell of cells)
                cell.parent = null
            for (const cell of cells)
                cell.parent = cardColumn
        }
    }

    AppPaper {
        id: paper
        x: cardColumn.x
        y: cardColumn.y
        width: cardColumn.width
        height: cardColumn.height
        elevated: swipeArea.swipeActive
    }

    AppCardSwipeArea {
        id: swipeArea
        enabled: card.swipeEnabled
    }

    Column {
        id: cardColumn
        x: card.leftMargin
        y: card.topMargin
        width: card.width - card.leftMargin - card.rightMargin
    }
}
