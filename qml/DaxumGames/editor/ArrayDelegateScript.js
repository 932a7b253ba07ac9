// The element panels of one list panel in display order and the selected one (-1:
// none). Each list panel that imports this script has its own copy. Every operation
// ends by recolouring, which writes the whole list.

var repeaterElements = []
var selectedItem = -1

function setSelectedItem(selItem, repeater) {
    selectedItem = selItem
    updateSelectedColor(repeater)
}

function updateSelectedColor(repeater) {
    for (let i = 0; i < repeaterElements.length; i++)
        repeaterElements[i].color = i === selectedItem ? "red" : "blue"
    repeater.writeData = true
}

// Appends a copy of the selected panel's record or, without a selection, of the
// first entry of the area's model.
function addElement(repeater) {
    const selected = repeaterElements[selectedItem]
    const source = selected ? selected.writeModel : repeater.model && repeater.model[0]
    const element = repeater.addRepeaterModel(repeaterElements.length, Object.assign({}, source))
    if (!element)
        return
    repeaterElements.push(element)
    if (!selected && repeaterElements.length === 1)
        selectedItem = 0
    updateSelectedColor(repeater)
}

function removeElement(repeater) {
    if (repeaterElements.length === 0 || selectedItem < 0)
        return
    repeaterElements.splice(selectedItem, 1)[0].destroy()
    updateRepeaterElementsOrdering()
    if (repeaterElements.length === 0)
        selectedItem = -1
    else if (selectedItem >= 1)
        selectedItem--
    updateSelectedColor(repeater)
}

function removeLastElement(repeater) {
    repeaterElements.pop().destroy()
    updateRepeaterElementsOrdering()
    if (repeaterElements.length === 0)
        selectedItem = -1
    updateSelectedColor(repeater)
}

function moveUp(repeater) {
    if (selectedItem <= 0 || selectedItem >= repeaterElements.length)
        return
    swap(selectedItem, selectedItem - 1)
    selectedItem--
    updateRepeaterElementsOrdering()
    updateSelectedColor(repeater)
}

function moveDown(repeater) {
    if (selectedItem < 0 || selectedItem >= repeaterElements.length - 1)
        return
    swap(selectedItem, selectedItem + 1)
    selectedItem++
    updateRepeaterElementsOrdering()
    updateSelectedColor(repeater)
}

function swap(first, second) {
    const element = repeaterElements[first]
    repeaterElements[first] = repeaterElements[second]
    repeaterElements[second] = element
}

// Each panel's index becomes its position, which places it.
function updateRepeaterElementsOrdering() {
    for (let i = 0; i < repeaterElements.length; i++)
        repeaterElements[i].waveIndex = i
}
