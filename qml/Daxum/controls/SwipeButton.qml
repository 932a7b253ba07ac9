import QtQuick
import "../styles"

// A button that fills the height of a swipe option; a click closes the options of
// the container in whose delegate the button is declared.
AppButton {
    property bool hideOptionsOnClick: true

    horizontalMargin: 0
    verticalMargin: 0
    height: parent ? parent.height : 0
    minimumHeight: height
    clip: true
    dropShadow: false
    flat: false
    radius: 0
    borderWidth: 0
    iconSize: dp(20)
    textColor: "white"
    textColorPressed: textColor
    backgroundColor: Theme.tintColor
    backgroundColorPressed: Theme.isAndroid ? backgroundColor : Qt.darker(backgroundColor, 1.2)

    // hideOptions() is looked up from the scope the button is declared in.
    onClicked: {
        if (hideOptionsOnClick)
            hideOptions()
    }
}
