import QtQuick
import Qt5Compat.GraphicalEffects

// The shortcut icons at the right of a header: leaderboards, achievements (shown
// while the game declares achievements) and the "more" icon that opens the header's
// option row and stands upright while the row is out. They call the header's
// functions and signals by name.
Row {
    id: icons

    property bool subNaviShown: false
    property bool showLeaderboardsHeaderIcon: true
    property bool showAchievementsHeaderIcon: typeof gameNetworkView !== "undefined" && !!gameNetworkView
                                              && !!gameNetworkView.gameNetworkItem
                                              && !!gameNetworkView.gameNetworkItem.achievements
                                              && gameNetworkView.gameNetworkItem.achievements.length > 0
    property bool showMoreHeaderIcon: true

    // A 32-wide cell with a recoloured picture, vertically centred. One side of the
    // picture is 32 long, the other follows the picture's aspect ratio.
    component IconCell: Item {
        id: cell

        property alias source: image.source
        property string name
        property bool heightFixed: false
        property real overlayRotation: 0
        readonly property real aspect: image.implicitHeight > 0 ? image.implicitWidth / image.implicitHeight : 1
        readonly property real imageScale: internalContentScaleFactorForImages

        signal clicked()

        width: 32
        height: icons.height
        Accessible.role: Accessible.Button
        Accessible.name: name
        Accessible.onPressAction: clicked()

        // Loaded at device resolution and scaled back, so that the picture stays sharp.
        Item {
            width: (cell.heightFixed ? 32 * cell.aspect : 32) / cell.imageScale
            height: (cell.heightFixed ? 32 : 32 / cell.aspect) / cell.imageScale
            y: (cell.height - height * cell.imageScale) / 2
            scale: cell.imageScale
            transformOrigin: Item.TopLeft

            Image {
                id: image

                anchors.fill: parent
                smooth: true
                mipmap: true
                visible: false
            }

            ColorOverlay {
                objectName: cell.objectName + "Overlay"
                anchors.fill: image
                source: image
                color: mouseArea.containsMouse ? tintLightColor : tintColor
                rotation: cell.overlayRotation

                Behavior on rotation {
                    NumberAnimation { duration: 100 }
                }
            }
        }

        MouseArea {
            id: mouseArea

            anchors.fill: parent
            onClicked: cell.clicked()
        }
    }

    IconCell {
        objectName: "leaderboardsIcon"
        name: qsTr("Leaderboards")
        visible: icons.showLeaderboardsHeaderIcon
        source: "img/leaderboardIcon.png"
        onClicked: {
            hideMoreOptions()
            leaderboardsClicked()
        }
    }

    IconCell {
        objectName: "achievementsIcon"
        name: qsTr("Achievements")
        visible: icons.showAchievementsHeaderIcon
        source: "img/achievementIcon.png"
        heightFixed: true
        onClicked: {
            hideMoreOptions()
            achievementsClicked()
        }
    }

    IconCell {
        objectName: "moreIcon"
        name: qsTr("More")
        visible: icons.showMoreHeaderIcon
        source: "img/moreIconHorizontal.png"
        overlayRotation: icons.subNaviShown ? 90 : 0
        onClicked: toggleMoreOptions()
    }
}
