import QtQuick
import Qt5Compat.GraphicalEffects
import Daxum

// The worklog row of the desktop: while the pointer is over the row or its toolbar,
// a toolbar inside the row, left of its badge, offers the row's actions; it covers
// nothing of the rows and headings around it. Clicking a saved worklog selects it; a
// running timer takes no click.
WorklogDelegate {
    id: row

    required property int index
    required property string id

    property real buttonSize: dp(36)
    // A hover handler, not the mouse area's containsMouse: that one stays false after the
    // page was hidden and shown again (a page pushed beside it) until the pointer leaves.
    readonly property bool toolbarShown: enabled && (rowHover.hovered || toolbarHover.hovered)
    // The list's visible top edge in the row's coordinates; read only while the toolbar
    // shows, so that scrolling does not wake every row.
    readonly property real visibleTop: toolbarShown && ListView.view ? ListView.view.contentY - y : -Infinity

    signal selected(int index)
    signal startPressed(int index)
    signal addWorklogPressed(int index)
    signal copyWorklogPressed(int index)
    signal stopPressed(int index)
    signal cancelPressed(int index)
    signal editPressed(int index)
    signal deletePressed(int index)

    // A running timer keeps the plain background.
    activeBackgroundColor: tracking ? backgroundColor : Theme.listItem.activeBackgroundColor
    selectedBackgroundColor: tracking ? backgroundColor : Theme.listItem.selectedBackgroundColor
    hoverBackgroundColor: tracking ? backgroundColor : viewHelper.setAlpha(Theme.listItem.selectedBackgroundColor, 0.5)
    cursorShape: tracking ? Qt.ArrowCursor : Qt.PointingHandCursor
    saving: dataModel.isSaving(row.id)
    z: toolbarShown ? 3 : 0

    HoverHandler {
        id: rowHover
    }

    onClicked: {
        if (!tracking)
            selected(index)
    }

    onToolbarShownChanged: {
        if (toolbarShown) {
            fadeIn.restart()
        } else {
            fadeIn.stop()
            toolbar.opacity = 0
        }
    }

    component ActionButton: AppButton {
        id: actionButton

        property alias toolTipText: toolTip.text

        width: row.buttonSize
        height: row.buttonSize
        minimumWidth: row.buttonSize
        minimumHeight: row.buttonSize
        horizontalPadding: 0
        verticalPadding: 0
        flat: false
        iconSize: row.buttonIconSize
        textColor: row.actionButtonTextColor
        textColorHovered: row.actionButtonTextColorHovered
        textColorPressed: row.actionButtonTextColorPressed
        backgroundColor: row.actionButtonBackgroundColor
        backgroundColorHovered: row.actionButtonBackgroundColorHovered
        backgroundColorPressed: row.actionButtonBackgroundColorPressed
        // The buttons show icons only: assistive technology reads what the tool tip says.
        Accessible.name: toolTipText

        DesktopToolTip {
            id: toolTip
            active: actionButton.hovered
        }
    }

    // The badge's place as the toolbar leaves it: that of a long time (padded as the
    // badge pads its text) whatever a shorter badge says, so that the buttons stand in
    // one place on every row (a click meant for the row above hits the same button).
    TextMetrics {
        id: longBadge
        font.family: Theme.normalFont.name
        font.pixelSize: row.badgeFontSize
        text: "00h 00m"
    }

    // Centred on the row and hovered on its own; where the row is too narrow it moves
    // over the badge rather than out of the row. It never rises above the list's
    // visible top, where the list would cut it off (a row scrolled partly out).
    Rectangle {
        id: toolbar
        objectName: "toolbar"
        x: Math.max(row.horizontalPadding, row.width - row.horizontalPadding - width - row.horizontalSpacing
                    - Math.max(row.badgeWidth, Math.ceil(longBadge.advanceWidth + row.badgePadding)))
        y: Math.max((row.height - height) / 2, row.visibleTop)
        width: buttons.width + dp(6)
        height: buttons.height + dp(6)
        color: row.buttonContainerBackgroundColor
        border.color: row.buttonContainerBorderColor
        border.width: row.buttonContainerBorderWidth
        radius: dp(Theme.appButton.radius)
        opacity: 0
        visible: opacity > 0
        layer.enabled: visible
        layer.effect: DropShadow {
            horizontalOffset: dp(2)
            verticalOffset: dp(2)
            radius: dp(5)
            color: "#20000000"
            transparentBorder: true
        }

        HoverHandler {
            id: toolbarHover
        }

        Row {
            id: buttons
            x: dp(3)
            y: dp(3)

            ActionButton {
                objectName: "stopButton"
                visible: row.tracking
                iconType: IconType.stop
                toolTipText: qsTr("Stop timer and log work")
                onClicked: row.stopPressed(row.index)
            }
            ActionButton {
                objectName: "startButton"
                visible: !row.tracking
                iconType: IconType.play
                toolTipText: qsTr("Start new timer")
                onClicked: row.startPressed(row.index)
            }
            ActionButton {
                objectName: "addButton"
                visible: !row.tracking
                iconType: IconType.clocko
                toolTipText: qsTr("Add worklog")
                onClicked: row.addWorklogPressed(row.index)
            }
            ActionButton {
                objectName: "copyButton"
                visible: !row.tracking
                iconType: IconType.copy
                toolTipText: qsTr("Copy worklog")
                onClicked: row.copyWorklogPressed(row.index)
            }
            ActionButton {
                objectName: "favoriteButton"
                iconType: row.isFavorite ? IconType.star : IconType.staro
                toolTipText: row.isFavorite ? qsTr("Favorited") : qsTr("Favorite")
                onClicked: dataModel.favorites.setFavorite(row.issueId, !row.isFavorite)
            }
            ActionButton {
                objectName: "discardButton"
                visible: row.tracking
                iconType: IconType.trasho
                toolTipText: qsTr("Discard timer")
                onClicked: NativeDialog.confirm(qsTr("Do you really want to discard this running timer?"), "",
                                                accepted => {
                                                    if (accepted)
                                                        row.cancelPressed(row.index)
                                                })
            }
            ActionButton {
                objectName: "deleteButton"
                visible: !row.tracking
                iconType: IconType.trasho
                toolTipText: qsTr("Delete")
                onClicked: NativeDialog.confirm(qsTr("Do you really want to delete this worklog?"), "",
                                                accepted => {
                                                    if (accepted)
                                                        row.deletePressed(row.index)
                                                })
            }
        }
    }

    NumberAnimation {
        id: fadeIn
        target: toolbar
        property: "opacity"
        from: 0
        to: 1
        duration: 150
    }
}
