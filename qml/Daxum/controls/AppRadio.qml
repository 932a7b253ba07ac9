import QtQuick
import QtQuick.Controls.Basic
import "../styles"
import "../styles/effects"

// The themed radio button: a ring with a growing dot, or two icons that swap by
// scaling (icon mode), with an optional label.
RadioButton {
    id: radio

    property bool useIcons: Theme.appRadio.useIcons
    property real iconSize: dp(Theme.appRadio.iconSize)
    property real circleSize: dp(Theme.appRadio.circleSize)
    property real indicatorWidth: dp(Theme.appRadio.indicatorWidth)
    property real indicatorHeight: dp(Theme.appRadio.indicatorHeight)
    property color borderColorOff: Theme.appRadio.borderColorOff
    property color borderColorOn: Theme.appRadio.borderColorOn
    property color borderColorOffDisabled: Theme.appRadio.borderColorOffDisabled
    property color borderColorOnDisabled: Theme.appRadio.borderColorOnDisabled
    property color fillColorOff: Theme.appRadio.fillColorOff
    property color fillColorOn: Theme.appRadio.fillColorOn
    property color fillColorOffDisabled: Theme.appRadio.fillColorOffDisabled
    property color fillColorOnDisabled: Theme.appRadio.fillColorOnDisabled
    property string iconOff: Theme.appRadio.iconOff
    property string iconOn: Theme.appRadio.iconOn
    property color iconColorOff: Theme.appRadio.iconColorOff
    property color iconColorOn: Theme.appRadio.iconColorOn
    property color iconColorOffDisabled: Theme.appRadio.iconColorOffDisabled
    property color iconColorOnDisabled: Theme.appRadio.iconColorOnDisabled
    property real labelFontSize: sp(Theme.appRadio.labelFontSize)
    property color labelColorOff: Theme.appRadio.labelColorOff
    property color labelColorOn: Theme.appRadio.labelColorOn
    property color labelColorOffDisabled: Theme.appRadio.labelColorOffDisabled
    property color labelColorOnDisabled: Theme.appRadio.labelColorOnDisabled
    // Ring and dots are always full circles; the radius is kept for styling code.
    property real radius: dp(Theme.appRadio.radius)
    property real borderWidth: dp(Theme.appRadio.borderWidth)
    property bool updateChecked: true
    property alias rippleEffect: ripple
    property var value

    spacing: text !== "" ? dp(Theme.appRadio.spacing) : 0
    padding: 0

    onPressed: rippleTimer.start()
    onReleased: {
        rippleTimer.stop()
        ripple.duration = 200
        ripple.startEffect()
    }

    QtObject {
        id: _

        function stateColor(family) {
            return radio[family + (radio.checked ? "On" : "Off") + (radio.enabled ? "" : "Disabled")]
        }
    }

    Timer {
        id: rippleTimer
        interval: 250
        onTriggered: {
            ripple.duration = ripple.width
            ripple.startEffect()
        }
    }

    indicator: Item {
        id: indicatorItem

        property real checkedFactor: radio.checked ? 1 : 0

        x: radio.leftPadding
        y: (radio.height - height) / 2
        implicitWidth: radio.indicatorWidth
        implicitHeight: radio.indicatorHeight

        Behavior on checkedFactor {
            NumberAnimation { duration: 100 }
        }

        Rectangle {
            anchors.centerIn: parent
            visible: !radio.useIcons
            width: radio.circleSize * (1 - indicatorItem.checkedFactor) * 0.52
            height: width
            radius: width / 2
            color: radio.enabled ? radio.fillColorOff : radio.fillColorOffDisabled
        }

        Rectangle {
            anchors.centerIn: parent
            visible: !radio.useIcons
            width: radio.circleSize * indicatorItem.checkedFactor * 0.52
            height: width
            radius: width / 2
            color: radio.enabled ? radio.fillColorOn : radio.fillColorOnDisabled
        }

        AppIcon {
            anchors.centerIn: parent
            visible: radio.useIcons && 1 - indicatorItem.checkedFactor > 0.001
            iconType: radio.iconOff
            size: radio.iconSize * (1 - indicatorItem.checkedFactor)
            color: radio.enabled ? radio.iconColorOff : radio.iconColorOffDisabled
        }

        AppIcon {
            anchors.centerIn: parent
            visible: radio.useIcons && indicatorItem.checkedFactor > 0.001
            iconType: radio.iconOn
            size: radio.iconSize * indicatorItem.checkedFactor
            color: radio.enabled ? radio.iconColorOn : radio.iconColorOnDisabled
        }

        Rectangle {
            anchors.centerIn: parent
            visible: !radio.useIcons
            width: radio.circleSize
            height: width
            radius: width / 2
            color: "transparent"
            border.width: radio.borderWidth
            border.color: _.stateColor("borderColor")
        }

        RippleEffect {
            id: ripple
            width: indicatorItem.width * 1.5
            height: width
            radius: radio.useIcons ? radio.iconSize * 1.2 : radio.circleSize
            touchPoint: Qt.point(indicatorItem.width / 2, indicatorItem.height / 2)
            fixedPosition: false
            mouseArea: radio
        }
    }

    contentItem: AppText {
        leftPadding: indicatorItem.width + radio.spacing
        text: radio.text
        font.pixelSize: radio.labelFontSize
        color: _.stateColor("labelColor")
        visible: text !== ""
    }
}
