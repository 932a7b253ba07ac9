import QtQuick
import Daxum

// The content of a social user row: the user's round picture with its flag, and beside
// it the name, an optional detail line, an optional flowing line of icon-and-text
// details and an optional subtext. The row grows with its text; the picture keeps its size.
Item {
    id: row

    property alias text: nameText.text
    property alias subtext: subtextText.text
    property string detailText
    property alias userImageSource: userImage.source
    property alias locale: userImage.locale
    readonly property alias textItem: nameText
    readonly property alias subtextItem: subtextText
    property real spacing: dp(15)
    // Entries {text, icon}, icon a glyph of IconType.
    property var details
    // The social view of the row's delegate, where one can be reached.
    readonly property var view: typeof socialViewItem !== "undefined" && socialViewItem ? socialViewItem : null

    x: dp(16)
    width: parent ? parent.width - 2 * x : 0
    height: Math.max(column.height, dp(40))

    // Centred on the row as on a line of dp(40), whatever the row's height.
    SocialUserImage {
        id: userImage

        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: 0.66 * dp(40)
    }

    Column {
        id: column

        anchors.left: userImage.right
        anchors.leftMargin: row.spacing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: dp(3)

        Text {
            id: nameText

            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: sp(14)
        }

        // The detail line and the details are made only while there is something to show,
        // each shown with the one-pixel spacer that goes with it.
        Loader {
            id: extraLines

            readonly property bool hasDetails: !!row.details && row.details.length > 0

            width: parent.width
            visible: active
            active: row.detailText !== "" || hasDetails

            sourceComponent: Column {
                spacing: dp(3)

                Item {
                    width: 1
                    height: 1
                    visible: detailLine.visible
                }

                Text {
                    id: detailLine

                    objectName: "detailLine"
                    width: parent.width
                    visible: text !== ""
                    text: row.detailText
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: sp(12)
                }

                Flow {
                    objectName: "details"
                    width: parent.width
                    spacing: dp(8)
                    visible: extraLines.hasDetails

                    Repeater {
                        model: row.details

                        Row {
                            spacing: dp(4)

                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                iconType: modelData.icon
                                color: "#999"
                                size: sp(8)
                                textItem.width: width
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.text
                                textFormat: Text.PlainText
                                font.pixelSize: sp(10)
                                font.family: row.view ? row.view.bodyFontName : Qt.application.font.family
                                color: "#000"
                            }
                        }
                    }
                }

                Item {
                    width: 1
                    height: 1
                    visible: extraLines.hasDetails
                }
            }
        }

        Text {
            id: subtextText

            width: nameText.width
            visible: text !== ""
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: Math.round(0.8 * nameText.font.pixelSize)
            font.family: row.view ? row.view.bodyFontName : Qt.application.font.family
            color: row.view ? row.view.tintColor : "black"
        }
    }
}
