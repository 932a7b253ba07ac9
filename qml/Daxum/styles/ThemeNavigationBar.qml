import QtQuick

// Global look of navigation bars.
QtObject {
    property color backgroundColor: Theme.isWinPhone ? Theme.backgroundColor : (Theme.isIos ? "#f8f8f8" : Theme.tintColor)
    property url backgroundImageSource
    property int backgroundImageFillMode: Image.Tile
    property color titleColor: Theme.isIos ? "#000" : (Theme.isAndroid ? "#fff" : "#f8f8f8")
    property color dividerColor: Theme.isIos ? "#b2b2b2" : (Theme.isDesktop ? backgroundColor : Theme.colors.dividerColor)
    property color itemColor: Theme.isIos ? Theme.tintColor : titleColor
    property string titleTextFont: Theme.normalFont ? Theme.normalFont.name : ""
    property int titleTextSize: Theme.isWinPhone ? 32 : (Theme.isAndroid ? (Theme.isPortrait ? 20 : 14) : 17)
    property bool titleTextBold: true
    property bool titleAlignLeft: Theme.isAndroid
    property int titleAlignBottom: Theme.isAndroid ? 1 : 0
    property real titleLeftMargin: Theme.isAndroid ? 18 : 0
    property real titleBottomMargin: Theme.isAndroid ? (Theme.isPortrait ? 16 : 15) : 10
    property real height: Theme.isAndroid ? (Theme.isPortrait ? 56 : 48) : (Theme.isWinPhone ? 58 : 44)
    property real defaultBarItemPadding: Theme.isAndroid ? 16 : 15
    property real defaultIconSize: Theme.isAndroid ? 20 : 16
    property real androidIconSize: 26
    property real shadowHeight: Theme.isAndroid ? 5 : 0
}
