import QtQuick
import "../styles"

// A row of page indicators, one dot (or icon) per page, the current one highlighted.
// Clicks on the left or right half step back or forth. `currentPage` follows the
// control's own choice unless the user binds it; choices are reported by pageSelected.
Item {
    id: pageControl

    property int pages: 1
    property int currentPage: internalCurrentIndex
    property bool hidesForSinglePage: false
    property bool loopPages: false
    property var pageIcons: null
    property real indicatorSize: dp(7)
    property real iconIndicatorSize: indicatorSize * 1.2
    property real spacing: dp(7)
    property color tintColor: Theme.tintLightColor
    property color activeTintColor: Theme.tintColor
    property color backgroundColor: "transparent"
    property alias indicatorDelegate: indicators.delegate
    property bool clickableIndicator: false
    property int internalCurrentIndex: 0

    signal pageSelected(int index)

    width: parent ? parent.width : 0
    implicitHeight: row.height + dp(8)
    height: implicitHeight
    visible: !hidesForSinglePage || pages > 1

    onCurrentPageChanged: internalCurrentIndex = currentPage

    function previousPage() {
        if (currentPage > 0)
            _.choose(currentPage - 1)
        else if (loopPages)
            _.choose(pages - 1)
    }

    function nextPage() {
        if (currentPage < pages - 1)
            _.choose(currentPage + 1)
        else if (loopPages)
            _.choose(0)
    }

    function setPage(index) {
        if (index < 0 || index >= pages || internalCurrentIndex === index)
            return
        _.choose(index)
    }

    function addPage(index = pages) {
        if (index < 0 || index > pages)
            return
        if (pageIcons) {
            for (let i = pages - 1; i >= index; i--) {
                if (pageIcons.hasOwnProperty(i)) {
                    pageIcons[i + 1] = pageIcons[i]
                    delete pageIcons[i]
                }
            }
            pageIconsChanged()
        }
        pages++
        if (currentPage >= index || currentPage < 0)
            _.choose(currentPage + 1)
    }

    function removePage(index = pages - 1) {
        if (index < 0 || index >= pages)
            return
        if (pageIcons) {
            for (let i = index; i < pages; i++) {
                if (pageIcons.hasOwnProperty(i + 1))
                    pageIcons[i] = pageIcons[i + 1]
                else
                    delete pageIcons[i]
            }
            pageIconsChanged()
        }
        pages--
        if (currentPage > index || currentPage >= pages)
            _.choose(currentPage - 1)
    }

    function getIndicatorItem(index) {
        if (index < 0 || index >= pages)
            return null
        return indicators.itemAt(index)
    }

    QtObject {
        id: _

        function choose(index) {
            pageControl.internalCurrentIndex = index
            pageControl.pageSelected(index)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: pageControl.backgroundColor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: mouse => {
            if (mouse.x > width / 2)
                pageControl.nextPage()
            else
                pageControl.previousPage()
        }
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: pageControl.spacing

        Repeater {
            id: indicators
            model: pageControl.pages
            delegate: defaultIndicator
        }
    }

    Component {
        id: defaultIndicator

        Item {
            id: cell

            readonly property bool iconShown: !!pageControl.pageIcons && pageControl.pageIcons.hasOwnProperty(index)
            readonly property color indicatorColor: pageControl.currentPage === index
                                                    ? pageControl.activeTintColor : pageControl.tintColor

            width: pageControl.indicatorSize
            height: pageControl.indicatorSize

            Rectangle {
                anchors.fill: parent
                radius: pageControl.indicatorSize * 0.5
                visible: !cell.iconShown
                color: cell.indicatorColor

                Behavior on color {
                    enabled: Theme.isInitialized
                    ColorAnimation { duration: 150 }
                }
            }

            AppIcon {
                x: 0
                y: (cell.height - height) * 0.55
                visible: cell.iconShown
                iconType: cell.iconShown ? pageControl.pageIcons[index] : ""
                size: pageControl.iconIndicatorSize
                color: cell.indicatorColor

                Behavior on color {
                    enabled: Theme.isInitialized
                    ColorAnimation { duration: 150 }
                }
            }

            MouseArea {
                anchors.centerIn: parent
                width: pageControl.indicatorSize + pageControl.spacing
                height: pageControl.height
                enabled: pageControl.clickableIndicator
                onClicked: {
                    if (index !== pageControl.currentPage)
                        _.choose(index)
                }
            }
        }
    }
}
