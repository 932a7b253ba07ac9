import QtQuick
import Daxum

// The "Show more..." footer under the list of a user search.
Item {
    id: friendsLoadMore

    signal loadMoreClicked()

    x: dp(Theme.navigationBar.defaultBarItemPadding)
    width: (parent ? parent.width : 0) - x
    height: loadMoreButton.height + x

    SocialActionButton {
        id: loadMoreButton

        objectName: "loadMoreButton"
        anchors.centerIn: parent
        text: qsTr("Show more...") + translation.language
        textColor: socialViewItem.bodyColor
        onClicked: friendsLoadMore.loadMoreClicked()
    }
}
