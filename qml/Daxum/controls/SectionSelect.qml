import QtQuick
import "../styles"

// A narrow bar of the letters A to Z beside a list. Letters that begin a section of
// the list's model show in full, the others faded; touching or dragging over a letter
// scrolls the list to the first row of that letter.
Rectangle {
    id: sectionSelect

    property Item target: null
    property string sectionProperty: target && target.section ? target.section.property : ""
    property real bottomMargin: 0
    property bool caseSensitive: false
    property bool ignoreDiacritics: true
    property bool autoUpdate: true
    property var sectionModel: []

    signal selected(string character, int itemIndex)

    // Works the letters out again from the target's model.
    function update() {
        const model = target ? target.model : null
        if (!model || sectionProperty === "") {
            sectionModel = []
            return
        }
        const letters = {}
        _.forEachRow(model, (row, index) => {
            const character = _getSectionCharacter(row)
            if (character !== "" && !letters.hasOwnProperty(character))
                letters[character] = index
        })
        sectionModel = letters
    }

    function _getCharacterAtY(yVal) {
        return String.fromCharCode(65 + Math.floor(yVal / _.cellHeight))
    }

    function _getSectionCharacter(rowData) {
        if (!rowData)
            return ""
        let value = rowData[sectionProperty]
        if (value === undefined && rowData.modelData)
            value = rowData.modelData[sectionProperty]
        if (!value)
            return ""
        let character = String(value).charAt(0)
        if (ignoreDiacritics)
            character = _unaccent(character)
        return caseSensitive ? character : character.toUpperCase()
    }

    function _unaccent(s) {
        return s.normalize("NFD").replace(/[\u0300-\u036f]/g, "")
    }

    height: parent ? parent.height : 0
    width: dp(25)
    color: Theme.secondaryBackgroundColor

    Component.onCompleted: _.requestUpdate()
    onSectionPropertyChanged: _.requestUpdate()
    onTargetChanged: _.requestUpdate()

    QtObject {
        id: _

        readonly property real cellHeight: Math.floor((sectionSelect.height - sectionSelect.bottomMargin) / 26)

        function requestUpdate() {
            if (sectionSelect.autoUpdate)
                Qt.callLater(sectionSelect.update)
        }

        // Calls visit(row, index) for every row of the model, read by its kind.
        function forEachRow(model, visit) {
            const customOrder = model.customSortOrder
            if (customOrder && customOrder.length > 0 && model.sourceModel) {
                for (let p = 0; p < customOrder.length; ++p)
                    visit(model.sourceModel.get(model.mapToSource(p)), p)
            } else if (model.keyField !== undefined && Array.isArray(model.source)) {
                model.source.forEach(visit)
            } else if (Array.isArray(model.rows)) {
                model.rows.forEach(visit)
            } else if (Array.isArray(model)) {
                model.forEach(visit)
            } else if (typeof model.get === "function") {
                for (let i = 0; i < model.count; ++i)
                    visit(model.get(i), i)
            }
        }

        function jumpTo(y) {
            const target = sectionSelect.target
            const character = sectionSelect._getCharacterAtY(y)
            if (!target || !sectionSelect.sectionModel.hasOwnProperty(character))
                return
            const index = sectionSelect.sectionModel[character]
            if (typeof target.positionViewAtIndex === "function")
                target.positionViewAtIndex(index, ListView.Beginning)
            sectionSelect.selected(character, index)
        }
    }

    Connections {
        target: sectionSelect.target
        ignoreUnknownSignals: true
        function onModelChanged() {
            _.requestUpdate()
        }
    }

    Rectangle {
        width: px(1)
        height: parent.height
        color: Theme.dividerColor
    }

    Column {
        Repeater {
            model: 26

            Item {
                readonly property string letter: String.fromCharCode(65 + index)

                width: sectionSelect.width
                height: _.cellHeight

                AppText {
                    anchors.centerIn: parent
                    text: parent.letter
                    font.pixelSize: sp(12)
                    color: Theme.secondaryTextColor
                    opacity: sectionSelect.sectionModel.hasOwnProperty(parent.letter) ? 1 : 0.25
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        anchors.bottomMargin: sectionSelect.bottomMargin
        onPressed: mouse => _.jumpTo(mouse.y)
        onPositionChanged: mouse => _.jumpTo(mouse.y)
    }
}
