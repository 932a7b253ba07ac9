import QtQuick
import Daxum

// The title of one leaderboard list ("Friends" or "All Users") with a line under it.
Column {
    id: header

    property bool friendsOnly: true

    x: 2 / 3 * dp(Theme.navigationBar.defaultBarItemPadding)
    width: parent ? parent.width - x : 0

    Item {
        width: parent.width
        height: header.x
    }

    Text {
        objectName: "title"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        text: header.friendsOnly ? qsTr("Friends") : qsTr("All Users")
        font.pixelSize: sp(14)
        font.family: socialViewItem.headerFontName
        color: socialViewItem.bodyColor
    }

    HeaderBottomSeparator {
    }

    Item {
        width: parent.width
        height: header.x / 3
    }
}
