import QtQuick
import "AchievementRows.js" as Rows

// The achievement list of the game network view: per achievement its icon, name and
// description, its points and how much of it is done.
Item {
    id: achievementDelegateGnView

    height: achievementView.height

    Flickable {
        id: flickable

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        flickableDirection: Flickable.VerticalFlick
        clip: true
        rebound: Transition {
            NumberAnimation {
                property: "y"
                duration: 350
                easing.type: Easing.OutQuad
            }
        }

        Column {
            id: column

            width: flickable.width
            spacing: 10

            Item {
                width: 1
                height: 5
            }

            Repeater {
                model: achievementView.achievements

                delegate: MouseArea {
                    id: row

                    required property var modelData
                    required property int index
                    readonly property int spacingUnit: 5

                    objectName: "achievementRow" + index
                    width: column.width
                    height: 60
                    onClicked: Rows.click(achievementView, modelData, index)

                    UserImage {
                        id: icon

                        objectName: "icon"
                        anchors.left: parent.left
                        anchors.leftMargin: row.spacingUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 0.9 * row.height
                        height: width
                        source: row.modelData.iconSource || ""
                        opacity: row.modelData.unlocked === true ? 1 : 0.4
                    }

                    Column {
                        anchors.left: icon.right
                        anchors.leftMargin: row.spacingUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.width - icon.width - progressColumn.width - 4 * row.spacingUnit

                        // The server's names and descriptions are shown as written.
                        component BodyText: Text {
                            textFormat: Text.PlainText
                            font.family: bodyFont.name
                            color: bodyColor
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }

                        BodyText {
                            id: nameText

                            objectName: "name"
                            width: 0.9 * parent.width
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: 14
                            text: qsTr(Rows.text(row.modelData.name))
                        }

                        BodyText {
                            objectName: "description"
                            width: 0.9 * parent.width
                            wrapMode: Text.Wrap
                            maximumLineCount: nameText.lineCount > 1 ? 1 : 2
                            font.pixelSize: 10
                            text: qsTr(Rows.description(row.modelData))
                        }
                    }

                    Column {
                        id: progressColumn

                        anchors.right: parent.right
                        anchors.rightMargin: row.spacingUnit
                        anchors.verticalCenter: parent.verticalCenter
                        width: 95

                        component ProgressText: Text {
                            width: progressColumn.width - 10
                            horizontalAlignment: Text.AlignRight
                            font.family: bodyFont.name
                            color: bodyColor
                        }

                        ProgressText {
                            objectName: "points"
                            font.pixelSize: 18
                            text: qsTr("%n points", "", Rows.number(row.modelData.points))
                        }

                        ProgressText {
                            objectName: "percent"
                            font.pixelSize: 10
                            text: qsTr("%1% completed").arg(Rows.percentText(row.modelData))
                        }
                    }
                }
            }
        }
    }
}
