import QtQuick
import "../styles"

// A bar with one search field in the platform's look: a rounded input box with a
// search icon, a placeholder and a clear button. Linked to a list view it can stay out
// of sight until the list is pulled down at its top (pull to search): the list view
// then moves down to uncover the bar, and back up to hide it.
Item {
    id: searchBar

    property ListView target: null
    property bool pullEnabled: false
    property bool keepVisible: false
    property alias text: textField.text
    property string placeHolderText: qsTr("Search")
    property alias textColor: textField.textColor
    property alias placeHolderColor: textField.placeholderColor
    property color inputBackgroundColor: _.iosDefaultStyle ? "#e2e3e5" : Theme.backgroundColor
    property color barBackgroundColor: !Theme.isIos ? Theme.backgroundColor
        : iosAlternateStyle && Qt.colorEqual(Theme.backgroundColor, "#ffffffff") ? "#c9c9ce"
        : Theme.secondaryBackgroundColor
    property bool iosAlternateStyle: false
    property string iconType: IconType.search
    property color iconColor: textField.activeFocus ? Theme.tintColor : Theme.placeholderTextColor
    property real iconSpacing: dp(10)
    property real iconLeftPadding: _.iosDefaultStyle ? 0 : dp(7)
    property real iconRightPadding: _.iosDefaultStyle ? iconLeftPadding : -dp(5)
    property real iconSize: dp(Theme.defaultIconSize)
    property real clearButtonSize: dp(Theme.defaultIconSize)
    property bool showClearButton: true
    readonly property alias textField: textField
    property bool showDivider: false
    property real _dragStart: 0
    property real _contentYDragStart: 0

    signal accepted(string text)
    signal editingFinished(string text)

    function show() {
        _dragStart = height
        opacity = 1
        _.moveTarget(height)
    }

    function hide() {
        _dragStart = 0
        _.moveTarget(0)
    }

    width: parent ? parent.width : 0
    implicitHeight: searchRow.height + dp(Theme.navigationBar.defaultBarItemPadding)
    height: implicitHeight
    clip: true
    visible: opacity > 0

    // Hiding the bar closes the on-screen keyboard.
    onVisibleChanged: {
        if (!visible)
            textField.focus = false
    }

    QtObject {
        id: _

        readonly property bool iosDefaultStyle: Theme.isIos && !searchBar.iosAlternateStyle
        readonly property real barPadding: dp(Theme.navigationBar.defaultBarItemPadding)

        function moveTarget(y) {
            dragAnim.to = y
            if (searchBar.target)
                dragAnim.restart()
            else if (y === 0)
                endHide()
        }

        function endHide() {
            textField.focus = false
            searchBar.opacity = 0
        }
    }

    // A click beside the input box toggles the field's focus.
    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (textField.activeFocus)
                textField.focus = false
            else
                textField.forceActiveFocus()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: searchBar.barBackgroundColor

        Rectangle {
            id: bottomDivider
            anchors.bottom: parent.bottom
            width: parent.width
            height: px(1)
            color: Theme.colors.dividerColor
            visible: searchBar.showDivider
        }
    }

    Rectangle {
        id: inputBox
        anchors.centerIn: parent
        width: parent.width - 2 * _.barPadding
        height: searchRow.height
        color: searchBar.inputBackgroundColor
        radius: dp(7)

        Row {
            id: searchRow
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.isIos ? inputBox.width - 2 * _.barPadding : inputBox.width
            height: textField.height
            spacing: searchBar.iconSpacing
            leftPadding: searchBar.iconLeftPadding
            rightPadding: searchBar.iconRightPadding

            AppIcon {
                id: iconItem
                anchors.verticalCenter: parent.verticalCenter
                iconType: searchBar.iconType
                size: searchBar.iconSize
                color: searchBar.iconColor
                visible: !_.iosDefaultStyle
            }

            AppTextField {
                id: textField
                anchors.verticalCenter: parent.verticalCenter
                height: _.iosDefaultStyle ? 0.8 * implicitHeight : implicitHeight
                width: searchRow.width - searchRow.leftPadding - searchRow.rightPadding
                       - (iconItem.visible ? searchBar.iconSpacing + iconItem.width : 0)
                       - (clearButton.visible ? searchBar.iconSpacing + clearButton.width : 0)
                showClearButton: false
                backgroundColor: "transparent"
                borderWidth: 1
                borderColor: "transparent"
                inputMethodHints: Qt.ImhNoPredictiveText
                placeholderText: _.iosDefaultStyle ? "" : searchBar.placeHolderText

                onAccepted: {
                    focus = false
                    searchBar.accepted(text)
                }
                onEditingFinished: {
                    focus = false
                    searchBar.editingFinished(text)
                }
            }

            IconButton {
                id: clearButton
                anchors.verticalCenter: parent.verticalCenter
                width: searchBar.clearButtonSize
                size: searchBar.clearButtonSize
                iconTextItem.font.family: Theme.isAndroid ? Theme.androidIconFont.name : Theme.iconFont.name
                iconType: Theme.isAndroid ? "clear" : Theme.isIos ? IconType.timescircle : IconType.times
                color: textField.placeholderColor
                visible: searchBar.showClearButton && textField.activeFocus && searchBar.text !== ""
                onClicked: textField.text = ""
            }
        }

        // The iOS look shows its placeholder centred over the empty, unfocused box.
        Row {
            id: placeHolderOverlay
            anchors.centerIn: parent
            spacing: searchBar.iconSpacing
            visible: _.iosDefaultStyle && searchBar.text === "" && !textField.activeFocus

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                iconType: searchBar.iconType
                color: searchBar.iconColor
            }

            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: searchBar.placeHolderText
                color: searchBar.placeHolderColor
                font.pixelSize: dp(14)
            }
        }
    }

    Connections {
        id: connection

        target: searchBar.target
        enabled: searchBar.pullEnabled && !!searchBar.target

        function onDraggingVerticallyChanged() {
            const list = searchBar.target
            if (list.draggingVertically && list.atYBeginning && !list.flicking && !dragAnim.running) {
                searchBar._contentYDragStart = list.contentY
                searchBar.opacity = 1
            } else if (!list.draggingVertically && !dragAnim.running) {
                moveToValidYPosition()
            }
        }

        function onContentYChanged() {
            const list = searchBar.target
            if (list.flicking || !list.draggingVertically || dragAnim.running || searchBar.opacity !== 1)
                return
            const pull = list.contentY - searchBar._contentYDragStart
            const hiddenMode = searchBar._dragStart === 0
            if (pull < 0 && hiddenMode && list.atYBeginning)
                list.y = Math.min(searchBar._dragStart - pull, searchBar.height)
            else if (pull > 0 && searchBar._dragStart === searchBar.height && !searchBar.keepVisible)
                searchBar.hide()
        }

        function onYChanged() {
            if (!dragAnim.running && !searchBar.target.draggingVertically)
                moveToValidYPosition()
        }

        function moveToValidYPosition() {
            const y = searchBar.target.y
            if ((y > 0 && searchBar.keepVisible) || y >= searchBar.height)
                searchBar.show()
            else
                searchBar.hide()
        }
    }

    PropertyAnimation {
        id: dragAnim
        target: searchBar.target
        property: "y"
        duration: 250
        easing.type: Easing.OutCubic
        // Only a move that ran to its end hides the bar: one cut short by the next
        // move (a hide right after a show) leaves it to that move.
        onFinished: {
            if (to === 0)
                _.endHide()
        }
    }
}
