import QtQuick
import "../styles"

// A turning icon that shows a task in progress. By default it turns while visible;
// the start and stop functions fix its state from then on. Assistive technology finds
// it as a busy animation while it is shown.
Item {
    id: indicator

    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Busy")

    property bool animating: visible
    property int animationDuration: 1000
    property color color: Theme.textColor
    property bool hidesWhenStopped: false
    property alias iconType: spinner.iconType
    property string iconFont: Theme.androidIconFont.name
    property alias iconSize: spinner.size

    implicitWidth: dp(48)
    implicitHeight: dp(48)

    function startAnimating() {
        animating = true
    }

    function stopAnimating() {
        animating = false
    }

    function toggleAnimating() {
        animating = !animating
    }

    AppIcon {
        id: spinner
        anchors.centerIn: parent
        iconType: "autorenew"
        size: Math.floor(Math.min(indicator.width, indicator.height) / 2)
        color: indicator.color
        textItem.font.family: indicator.iconFont
        visible: indicator.animating || !indicator.hidesWhenStopped
    }

    RotationAnimator {
        target: spinner
        from: 0
        to: 360
        duration: indicator.animationDuration
        loops: Animation.Infinite
        running: indicator.animating
    }
}
