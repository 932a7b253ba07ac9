import QtQuick
import Daxum 4.0
import "AchievementRows.js" as Rows

// The plain achievement content for development: a two-column grid of the icons with
// the progress written out beneath each.
Rectangle {
    id: achievementDelegate

    height: achievementView.height
    color: "#d3d3d3"

    Flickable {
        anchors.horizontalCenter: parent.horizontalCenter
        width: grid.width
        height: parent.height
        contentWidth: grid.width
        contentHeight: grid.height
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Grid {
            id: grid

            columns: 2
            spacing: 15

            Repeater {
                model: achievementView.achievements

                delegate: MouseArea {
                    id: cell

                    required property var modelData
                    required property int index

                    objectName: "achievementCell" + index
                    width: cellColumn.width
                    height: cellColumn.height
                    onClicked: Rows.click(achievementView, modelData, index)

                    Column {
                        id: cellColumn

                        width: 0.3 * achievementView.width

                        Image {
                            objectName: "icon"
                            width: parent.width
                            source: cell.modelData.iconSource || ""
                            fillMode: Image.PreserveAspectFit
                            opacity: cell.modelData.unlocked === true ? 1 : 0.4
                        }

                        // The server's names and descriptions are shown as written.
                        component CellText: Text {
                            width: cellColumn.width
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }

                        CellText {
                            objectName: "name"
                            text: Rows.text(cell.modelData.name)
                        }

                        CellText {
                            objectName: "description"
                            text: qsTr("Description:\n%1").arg(Rows.text(cell.modelData.description))
                        }

                        CellText {
                            objectName: "progress"
                            text: "counter:" + Rows.number(cell.modelData.counter)
                                  + "\ntarget:" + Rows.number(cell.modelData.target)
                                  + "\npercent:" + Rows.number(cell.modelData.percent)
                                  + "\nawardedAt:" + Rows.text(cell.modelData.awardedAt)
                                  + "\nupdatedAt:" + Rows.text(cell.modelData.updatedAt)
                        }
                    }
                }
            }
        }
    }

    SimpleButton {
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        visible: achievementView.debugMode
        text: qsTr("Close")
        onClicked: achievementView.visible = false
    }
}
