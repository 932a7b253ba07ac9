import QtQuick
import Qt5Compat.GraphicalEffects

// One option of a header's drop-down row: a tinted icon above its text. Without an
// icon an empty space of the icon's size keeps the text at the height of the others.
Item {
    id: moreSubNaviItem

    property alias text: label.text
    property url icon
    property bool iconValid: true

    signal clicked()

    width: 64
    height: 64
    y: 2

    Column {
        anchors.centerIn: parent
        spacing: 5

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            visible: !moreSubNaviItem.iconValid
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            visible: moreSubNaviItem.iconValid

            // Laid out at device resolution and scaled back, so that the icon stays sharp.
            Item {
                width: 24 * contentScaleFactorDefault
                height: 24 * contentScaleFactorDefault
                scale: 1 / contentScaleFactorDefault
                transformOrigin: Item.TopLeft

                Image {
                    id: iconImage

                    anchors.fill: parent
                    source: moreSubNaviItem.icon
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    visible: false
                }

                ColorOverlay {
                    objectName: "iconOverlay"
                    anchors.fill: iconImage
                    source: iconImage
                    color: mouseArea.containsMouse ? tintLightColor : tintColor
                }
            }
        }

        GnViewButton {
            id: label

            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("All Time")
            textSize: 11
            state: mouseArea.containsMouse ? "hovered" : ""
        }
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        onClicked: moreSubNaviItem.clicked()
    }
}
