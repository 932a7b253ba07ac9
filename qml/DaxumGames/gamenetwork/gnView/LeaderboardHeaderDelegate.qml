import QtQuick

// The title of a leaderboard list: "Friends" or "All Users" over a separator line.
Column {
    property bool friendsOnly

    x: 10
    width: parent ? parent.width - 10 : 0

    Item {
        width: 1
        height: 10
    }

    Text {
        objectName: "title"
        text: parent.friendsOnly ? qsTr("Friends") : qsTr("All Users")
        font.family: headerFont.name
        font.pixelSize: 14
        color: bodyColor
    }

    HeaderBottomSeparator {}

    Item {
        width: 1
        height: 5
    }
}
