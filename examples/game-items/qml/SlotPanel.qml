import QtQuick
import Daxum

// A slot machine of three reels: Spin starts them, Stop stops them one after the other; the symbols in
// the top row are shown when the last reel rests.
Rectangle {
    id: panel

    property string status: qsTr("Reels: ready")

    width: column.width + 16
    height: column.height + 16
    radius: 6
    color: "#c0202030"

    Column {
        id: column

        x: 8
        y: 8
        spacing: 6

        SlotMachine {
            id: slotMachine

            defaultReelWidth: 40
            defaultItemHeight: 32
            rowCount: 3
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Reels")
            model: SlotMachineModel {
                symbols: ({
                    cherry: { frequency: 4, data: { color: "#e53935", letter: "C" } },
                    lemon: { frequency: 3, data: { color: "#fdd835", letter: "L" } },
                    seven: { frequency: 1, data: { color: "#1e88e5", letter: "7" } }
                })
            }
            delegate: Rectangle {
                required property var modelData

                width: 40
                height: 32
                color: modelData.data.color
                border.color: "#202030"

                Text {
                    anchors.centerIn: parent
                    text: parent.modelData.data.letter
                    font.pixelSize: 18
                    font.bold: true
                }
            }

            onSpinStarted: panel.status = qsTr("Reels: spinning")
            onSpinEnded: {
                const symbols = []
                for (let reel = 0; reel < reelCount; ++reel)
                    symbols.push(getItemData(reel, 0).type)
                panel.status = qsTr("Reels: %1").arg(symbols.join(" "))
            }
        }

        Row {
            spacing: 6

            SimpleButton {
                text: qsTr("Spin")
                enabled: !slotMachine.spinning
                onClicked: slotMachine.spin()
            }

            SimpleButton {
                text: qsTr("Stop")
                enabled: slotMachine.spinning && !slotMachine.stopping
                onClicked: slotMachine.stop()
            }
        }

        Text {
            text: panel.status
            color: "white"
            font.pixelSize: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
