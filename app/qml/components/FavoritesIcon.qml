import QtQuick
import Daxum

// The star that adds an issue to the favourites or removes it. Every star and row of
// the same issue follows a change made anywhere.
AppIcon {
    id: star

    required property string issueId
    property bool isFavorite: false

    Accessible.role: Accessible.CheckBox
    Accessible.name: qsTr("Favorite")
    Accessible.checkable: true
    Accessible.checked: isFavorite

    iconType: isFavorite ? IconType.star : IconType.staro
    color: isFavorite ? Theme.tintColor : Theme.textColor
    size: dp(20)

    // Read when created and when the star is given another issue; afterwards changes
    // arrive as favoriteUpdated.
    Component.onCompleted: readFavorite()
    onIssueIdChanged: readFavorite()

    function readFavorite() {
        isFavorite = dataModel.favorites.isFavorite(issueId)
    }

    RippleMouseArea {
        anchors.fill: parent
        hoverEffectEnabled: false
        centerAnimation: true
        touchPoint: Qt.point(width / 2, height / 2)
        onClicked: dataModel.favorites.setFavorite(star.issueId, !star.isFavorite)
    }

    Connections {
        target: dataModel ? dataModel.favorites : null
        function onFavoriteUpdated(issueId, favorite) {
            if (issueId === star.issueId)
                star.isFavorite = favorite
        }
    }
}
