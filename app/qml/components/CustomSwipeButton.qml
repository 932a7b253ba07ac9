import QtQuick
import Daxum

// An option button of a swipeable row: glyph above text on a flat colour, as high as
// the row, continuing the rows' divider. A click closes the row's options first.
AppButton {
    id: button

    property bool hideOptionsOnClick: true

    width: dp(70)
    minimumHeight: height
    flat: false
    dropShadow: false
    radius: 0
    borderWidth: 0
    horizontalMargin: 0
    verticalMargin: 0
    horizontalPadding: dp(1)
    iconSize: dp(20)
    textColorPressed: textColor
    backgroundColorPressed: Theme.isAndroid ? backgroundColor : Qt.darker(backgroundColor, 1.2)
    clip: true

    onClicked: {
        if (!hideOptionsOnClick)
            return
        for (let item = parent; item; item = item.parent) {
            if (typeof item.hideOptions === "function" && item.leftOption !== undefined) {
                item.hideOptions()
                return
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(dp(Theme.listItem.dividerHeight))
        color: Theme.listItem.dividerColor
    }
}
