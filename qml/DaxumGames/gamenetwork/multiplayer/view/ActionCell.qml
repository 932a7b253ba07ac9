import QtQuick

// A row of a user list: the user's picture, name and second line, and at the right end a
// button for the entry's action (or the row's default action). It only reports clicks on
// the row and on the button; its holder acts on them.
Rectangle {
    id: cell

    // The list's entry: {text, subText, profile_picture, locale, action}, each optional.
    readonly property var entry: typeof modelData !== "undefined" && modelData ? modelData : ({})
    property bool seperator: true
    // {text, backgroundColor (optional)}, shown when the entry has no action of its own.
    property var defaultAction
    readonly property alias actionButton: actionButton
    property alias text: userRow.text
    property alias subtext: userRow.subtext
    property alias userImageSource: userRow.userImageSource
    property alias locale: userRow.locale

    signal pressed()
    signal clicked()
    signal actionClicked(var action)

    Accessible.role: Accessible.ListItem
    Accessible.name: text
    Accessible.description: subtext
    Accessible.onPressAction: clicked()

    color: "#ffffffff"
    height: dp(54)
    opacity: mouseArea.pressed ? 0.75 : 1

    text: entry.text ?? ""
    subtext: entry.subText ?? ""
    userImageSource: entry.profile_picture ?? ""
    locale: entry.locale ?? ""

    UserImageWithDoubleColumnText {
        id: userRow

        anchors.left: parent.left
        anchors.leftMargin: dp(16)
        anchors.right: actionButton.action ? actionButton.left : parent.right
        anchors.rightMargin: dp(16)
        height: parent.height
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onPressed: cell.pressed()
        onClicked: cell.clicked()
    }

    ActionButton {
        id: actionButton

        property var action: cell.entry.action !== undefined ? cell.entry.action : cell.defaultAction

        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        visible: !!action
        text: action && action.text !== undefined ? action.text : ""
        backgroundColor: action && action.backgroundColor ? action.backgroundColor : tintLightColor
        textSize: sp(15)
        onClicked: cell.actionClicked(action)
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: separatorColor
        visible: cell.seperator
    }
}
