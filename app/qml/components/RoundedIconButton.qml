import QtQuick
import Qt5Compat.GraphicalEffects
import Daxum

// A round floating action button with a label to its left. Its user anchors its right
// and bottom edges; once created it rises into place, its circle pulses and its label
// fades out, leaving the circle alone.
Item {
    id: button

    readonly property alias iconItem: icon
    readonly property alias textItem: label
    readonly property alias backgroundItem: circle
    readonly property alias pressed: circleArea.pressed
    property int showAnimationDelay: 250
    property int animationDuration: 750
    property real iconXOffset: 0
    property real iconYOffset: 0
    property real targetBottomMargin: dp(8)

    signal clicked()

    width: label.width + dp(16) + circle.width
    height: circle.height
    opacity: 0
    anchors.bottomMargin: targetBottomMargin

    Component.onCompleted: {
        if (showAnimationDelay > 0)
            showTimer.start()
        else
            showAnimation.start()
    }

    // Keeps the label readable over any content.
    RectangularGlow {
        anchors.fill: label
        glowRadius: dp(22)
        spread: 0.4
        color: "#fff"
        opacity: label.opacity
        cornerRadius: circle.radius + glowRadius
    }

    // Plain text: it names the issue by its key.
    AppText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: sp(13)
        textFormat: Text.PlainText

        Behavior on opacity {
            NumberAnimation { duration: button.animationDuration * 0.5 }
        }
    }

    RectangularGlow {
        anchors.fill: circle
        glowRadius: dp(8)
        spread: 0.4
        color: "#fff"
        opacity: 0.1
        cornerRadius: circle.radius + glowRadius
    }

    Rectangle {
        id: circle
        x: label.width + dp(16)
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: dp(44)
        implicitHeight: dp(44)
        radius: width / 2
        color: circleArea.pressed ? viewHelper.jiraLightBlue : viewHelper.jiraBlue

        AppIcon {
            id: icon
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: button.iconXOffset
            anchors.verticalCenterOffset: button.iconYOffset
            size: dp(28)
            color: Theme.backgroundColor
        }

        MouseArea {
            id: circleArea
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    Timer {
        id: showTimer
        interval: button.showAnimationDelay
        onTriggered: showAnimation.start()
    }

    ParallelAnimation {
        id: showAnimation

        NumberAnimation {
            target: button
            property: "opacity"
            from: 0.5
            to: 1
            duration: button.animationDuration
        }
        NumberAnimation {
            target: button
            property: "anchors.bottomMargin"
            from: button.targetBottomMargin - dp(90)
            to: button.targetBottomMargin
            duration: button.animationDuration * 0.5
        }
        SequentialAnimation {
            NumberAnimation {
                target: circle
                property: "scale"
                from: 1
                to: 1.1
                duration: button.animationDuration * 0.25
            }
            NumberAnimation {
                target: circle
                property: "scale"
                from: 1.1
                to: 1
                duration: button.animationDuration * 0.25
            }
        }
        SequentialAnimation {
            PauseAnimation { duration: button.animationDuration * 2 }
            // Through the label's own fade.
            ScriptAction { script: label.opacity = 0 }
        }
    }
}
