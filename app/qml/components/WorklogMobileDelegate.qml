import QtQuick
import Daxum

// The worklog row of touch devices: swiped to the right it offers starting, stopping,
// logging and copying; swiped to the left the favourite star, editing and deleting.
// The option buttons exist only while their side shows.
SwipeOptionsContainer {
    id: container

    required property int index
    required property string id
    required property string issueId
    required property string title
    required property string description
    required property bool tracking
    required property string started
    required property string timeSpent
    required property url imageSrc
    property alias active: worklogRow.active

    signal selected(int index)
    signal startPressed(int index)
    signal addWorklogPressed(int index)
    signal copyWorklogPressed(int index)
    signal stopPressed(int index)
    signal cancelPressed(int index)
    signal editPressed(int index)
    signal deletePressed(int index)

    onIsLeftChanged: {
        if (isLeft)
            logic.logEvent("Swiped WorklogRight", { page: "WorklogDelegate" })
    }
    onIsRightChanged: {
        if (isRight)
            logic.logEvent("Swiped WorklogLeft", { page: "WorklogDelegate" })
    }

    component OptionButton: CustomSwipeButton {
        height: container.height
        minimumWidth: dp(80)
    }

    leftOption: Loader {
        active: container.isLeft
        height: container.height
        sourceComponent: Row {
            OptionButton {
                objectName: "stopOption"
                visible: container.tracking
                iconType: IconType.stop
                text: qsTr("Stop")
                backgroundColor: viewHelper.jiraBlue
                textColor: "white"
                onClicked: container.stopPressed(container.index)
            }
            OptionButton {
                objectName: "startOption"
                visible: !container.tracking
                iconType: IconType.play
                text: qsTr("Start")
                backgroundColor: viewHelper.jiraBlue
                textColor: "white"
                onClicked: container.startPressed(container.index)
            }
            OptionButton {
                objectName: "logWorkOption"
                visible: !container.tracking
                iconType: IconType.clocko
                text: qsTr("Log work")
                backgroundColor: Theme.listItem.badgeBackgroundColor
                textColor: viewHelper.jiraNeutral
                onClicked: container.addWorklogPressed(container.index)
            }
            OptionButton {
                objectName: "copyOption"
                visible: !container.tracking
                iconType: IconType.copy
                text: qsTr("Copy log")
                backgroundColor: viewHelper.jiraNeutral20
                textColor: viewHelper.jiraNeutral
                onClicked: container.copyWorklogPressed(container.index)
            }
        }
    }

    rightOption: Loader {
        active: container.isRight
        height: container.height
        sourceComponent: Row {
            OptionButton {
                objectName: "favoriteOption"
                iconType: worklogRow.isFavorite ? IconType.star : IconType.staro
                text: qsTr("Favorite")
                backgroundColor: viewHelper.jiraYellow
                textColor: viewHelper.jiraNeutral
                onClicked: dataModel.favorites.setFavorite(container.issueId, !worklogRow.isFavorite)
            }
            OptionButton {
                objectName: "discardOption"
                visible: container.tracking
                iconType: IconType.trasho
                text: qsTr("Discard")
                backgroundColor: viewHelper.jiraRed400
                textColor: "white"
                onClicked: container.cancelPressed(container.index)
            }
            OptionButton {
                objectName: "editOption"
                visible: !container.tracking
                iconType: IconType.pencil
                text: qsTr("Edit")
                backgroundColor: viewHelper.jiraNeutral20
                textColor: viewHelper.jiraNeutral
                onClicked: container.editPressed(container.index)
            }
            OptionButton {
                objectName: "deleteOption"
                visible: !container.tracking
                iconType: IconType.trasho
                text: qsTr("Delete")
                backgroundColor: viewHelper.jiraRed400
                textColor: "white"
                onClicked: container.deletePressed(container.index)
            }
        }
    }

    WorklogDelegate {
        id: worklogRow
        width: container.width
        height: implicitHeight
        issueId: container.issueId
        title: container.title
        description: container.description
        tracking: container.tracking
        started: container.started
        timeSpent: container.timeSpent
        imageSrc: container.imageSrc
        saving: dataModel.isSaving(container.id)
        onClicked: {
            if (!container.tracking)
                container.selected(container.index)
        }
    }
}
