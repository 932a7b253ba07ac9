import QtQuick

// The "Show more..." button under a user list; the list shows it and asks for the next page.
Item {
    id: loadMore

    signal loadMoreClicked()

    width: parent ? parent.width : 0
    height: loadMoreButton.height + dp(16)

    ActionButton {
        id: loadMoreButton

        objectName: "loadMoreButton"
        anchors.centerIn: parent
        text: qsTr("Show more...") + translation.language
        textColor: bodyColor
        onClicked: loadMore.loadMoreClicked()
    }
}
