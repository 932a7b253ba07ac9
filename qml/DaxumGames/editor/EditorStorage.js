// The item editor's registry: its property delegates, master components and group
// pages. Every document that imports this script owns its own copy of the state.

// type -> group -> property name -> delegate
var guiElementMap = {}
// editable type -> defaultGroup -> master component
var ComponentStoreMap = {}
// group pages in creation order
var groupComponentStoreMap = []
var editableComponents = []
var editableComponentsMaster = []
var createMasterComponents = []
var destroyMasterComponents = []
var editableTypesList = []
var editableComponentsWaitingForRegistration = []
var editableComponentsWaitingForVisibility = []

function has(map, key) {
    return map !== undefined && Object.prototype.hasOwnProperty.call(map, key)
}

function hasGUIElementOfType(type, group, property) {
    const groups = guiElementMap[type]
    if (has(groups, group) && has(groups[group], property))
        return groups[group][property]
    return false
}

function getAllGUIElementsOfType(type) {
    return has(guiElementMap, type) ? guiElementMap[type] : undefined
}

function addGUIElementOfType(element, type, group, property) {
    if (hasGUIElementOfType(type, group, property))
        return
    if (!has(guiElementMap, type))
        guiElementMap[type] = {}
    if (!has(guiElementMap[type], group))
        guiElementMap[type][group] = {}
    guiElementMap[type][group][property] = element
}

function removeGUIElementOfType(element, type, group, property) {
    if (hasGUIElementOfType(type, group, property) !== false)
        delete guiElementMap[type][group][property]
}

function destroyAllGUIElements() {
    for (const type in guiElementMap) {
        for (const group in guiElementMap[type]) {
            for (const property in guiElementMap[type][group]) {
                const element = guiElementMap[type][group][property]
                if (element)
                    element.destroy()
                delete guiElementMap[type][group][property]
            }
        }
    }
}

function renameAllComponentsAndGUIElements(from, to) {
    renameAllComponents(from, to)
    renameAllGUIElements(from, to)
}

function renameAllComponents(from, to) {
    if (has(ComponentStoreMap, to) && Object.keys(ComponentStoreMap[to]).length > 0)
        console.debug("[EditorStorage] toEditableType is already in list ", JSON.stringify(Object.keys(ComponentStoreMap)))
    if (!has(ComponentStoreMap, from) || Object.keys(ComponentStoreMap[from]).length === 0) {
        console.debug("[EditorStorage] No editableType ", from)
        return
    }
    if (!has(ComponentStoreMap, to))
        ComponentStoreMap[to] = {}
    const masters = ComponentStoreMap[from]
    for (const key in masters) {
        const master = masters[key]
        const newKey = key === master.editableType ? to : key
        if (master.defaultGroup === master.editableType)
            master.defaultGroup = to
        master.editableType = to
        ComponentStoreMap[to][newKey] = master
        delete masters[key]
    }
}

function renameAllGUIElements(from, to) {
    if (!has(guiElementMap, from))
        return
    const groups = guiElementMap[from]
    delete guiElementMap[from]
    if (has(groups, from)) {
        groups[to] = groups[from]
        delete groups[from]
    }
    guiElementMap[to] = groups
}

function hasComponent(component) {
    const groups = ComponentStoreMap[component.editableType]
    return has(groups, component.defaultGroup) ? groups[component.defaultGroup] : false
}

function getAllComponents() {
    return ComponentStoreMap
}

function getComponentsFromTypeAsMap(type) {
    return ComponentStoreMap[type]
}

function addComponent(component) {
    if (!has(ComponentStoreMap, component.editableType))
        ComponentStoreMap[component.editableType] = {}
    ComponentStoreMap[component.editableType][component.defaultGroup] = component
    return component
}

function removeComponent(component) {
    if (hasComponent(component) !== false)
        delete ComponentStoreMap[component.editableType][component.defaultGroup]
}

function elementCount(component) {
    if (hasComponent(component) === false)
        return 0
    return Object.keys(ComponentStoreMap[component.editableType]).length
}

function getAllGroups() {
    return groupComponentStoreMap
}

function groupIndex(name) {
    for (let i = 0; i < groupComponentStoreMap.length; ++i) {
        if (groupComponentStoreMap[i].groupName === name)
            return i
    }
    return -1
}

function hasGroupComponent(name) {
    const index = groupIndex(name)
    return index < 0 ? false : groupComponentStoreMap[index]
}

function addGroupComponent(page) {
    groupComponentStoreMap.push(page)
}

function removeGroupComponent(page, name) {
    groupComponentStoreMap = groupComponentStoreMap.filter(each => each.groupName !== name)
}

function getNextGroupComponent(name) {
    const count = groupComponentStoreMap.length
    if (count === 0)
        return undefined
    const index = groupIndex(name)
    return groupComponentStoreMap[index < 0 ? 0 : (index + 1) % count]
}

function getPrevGroupComponent(name) {
    const count = groupComponentStoreMap.length
    if (count === 0)
        return undefined
    const index = groupIndex(name)
    return groupComponentStoreMap[index < 0 ? 0 : (index + count - 1) % count]
}
