import QtQuick
import Daxum
import Daxum.impl as Internal
import "EditorStorage.js" as Storage
import "GUIScript.js" as GUIScript

// The in-game item editor: one master component per editable type and group holds
// the edited values in a data object, and one property delegate per property writes
// them into every registered component's target. Delegates are built 50 ms after a
// `loading()` and announced by `loaded()`.
ItemEditorBase {
    id: itemEditor
    objectName: "itemEditor"
    width: 150
    height: parent ? parent.height : 0

    property var editableTypes
    property var currentEditableType: ""
    property string currentGroup
    property string defaultGroupName: "Properties"
    property var currentMetaData
    property var customTypes
    property var contentDelegateObj: null
    property ItemEditorStyle itemEditorStyle: settings.style.itemEditorStyle
    property Component buttonStyle: settings.style.buttonStyle
    property Component switchStyle: settings.style.switchStyle
    property Component sliderStyle: settings.style.sliderStyle
    property Component textFieldStyle: settings.style.textFieldStyle
    property Component scrollViewStyle: settings.style.scrollViewStyle

    property bool __initialized: false
    property var __oldEditableType
    property var __workingEC
    property string __loadingState
    property string __groupBeforeChange
    property string __searchForGroupWhenVisible

    signal propertyDelegatePressed(string propertyName)
    signal propertyDelegateReleased(string propertyName)
    signal loading()
    signal loaded()
    signal itemEditorDestroyed()

    // Declared in place: loading each file by its address costs more than making the
    // whole page of delegates.
    contentDelegate: Component { ContentDelegate {} }
    groupDelegate: Component { GroupDelegate {} }
    boolDelegate: Component { BoolDelegate {} }
    numberDelegate: builtInNumberDelegate
    stringDelegate: Component { StringDelegate {} }
    pointDelegate: Component { PointDelegate {} }
    colorDelegate: Component { ColorDelegate {} }
    textureDelegate: Component { TextureDelegate {} }
    arrayDelegate: Component { ArrayDelegate {} }

    states: State { name: "loading" }

    function getAllEditableTypes() {
        return Storage.editableTypesList
    }

    // --- registration ---------------------------------------------------------

    function createEditableComponent(editableComponent) {
        if (!__initialized) {
            Storage.editableComponentsWaitingForRegistration.push(editableComponent)
            return
        }
        if (!__isTypeAllowed(editableComponent.editableType))
            return
        Storage.editableComponents.push(editableComponent)
        if (visible && Storage.hasComponent(editableComponent) === false) {
            Storage.createMasterComponents.push(editableComponent)
            __startLoading("ecMasterCreation", loadingTimer)
        } else {
            __masterStep(editableComponent)
        }
    }

    function destroyEditableComponent(editableComponent) {
        if (!__initialized) {
            console.debug("ERROR: ItemEditor: an EditableComponent got destroyed before the ItemEditor was initialized - this should never happen!?")
            if (!__removeFrom(Storage.editableComponentsWaitingForRegistration, editableComponent))
                console.debug("ERROR: ItemEditor: the component was not found in the queued list - this means createEditableComponent() wasnt called before")
            return
        }
        if (!__isTypeAllowed(editableComponent.editableType))
            return
        __removeFrom(Storage.editableComponents, editableComponent)
        const wasWaiting = __removeFrom(Storage.editableComponentsWaitingForVisibility, editableComponent)
        const master = Storage.hasComponent(editableComponent)
        if (master === false)
            return
        if (!wasWaiting)
            master.referenceCount--
        if (master.referenceCount <= 0 && !master.keepOneInstanceInMemory) {
            Storage.destroyMasterComponents.push(master)
            __startLoading("ecMasterDestroyment", destroyTimer)
        } else {
            __parseComponent(editableComponent, false, editableComponent.target, master)
        }
    }

    function __isTypeAllowed(type) {
        return !editableTypes || editableTypes.indexOf(type) >= 0
    }

    function __removeFrom(list, element) {
        const index = list.indexOf(element)
        if (index < 0)
            return false
        list.splice(index, 1)
        return true
    }

    function __startLoading(reason, timer) {
        loading()
        state = "loading"
        __loadingState = reason
        if (!timer.running)
            timer.start()
    }

    function __finishLoading() {
        state = ""
        loaded()
    }

    // --- master components ----------------------------------------------------

    function __masterStep(editableComponent) {
        __workingEC = editableComponent
        const master = __ensureMaster(editableComponent)
        if (!master)
            return
        __parseComponent(editableComponent, true, editableComponent.target, master)
        if (!visible) {
            Storage.editableComponentsWaitingForVisibility.push(editableComponent)
            return
        }
        master.referenceCount++
    }

    // The master of the component's type and group, made and registered when missing.
    function __ensureMaster(editableComponent) {
        const existing = Storage.hasComponent(editableComponent)
        if (existing !== false)
            return existing
        const master = masterComponent.createObject(itemEditor, {
            target: __createDataObject(editableComponent),
            external: true,
            // A plain script object as target has no declaring file.
            basePath: Qt.isQtObject(editableComponent.target) ? FileUtils.getBasePath(editableComponent.target) : "",
            editableType: editableComponent.editableType,
            editableComponentMetaData: editableComponent.editableComponentMetaData,
            defaultGroup: editableComponent.defaultGroup,
            properties: editableComponent.properties,
            targetEditor: itemEditor,
            keepOneInstanceInMemory: editableComponent.keepOneInstanceInMemory,
            preventStorage: editableComponent.preventStorage
        })
        if (!master) {
            console.debug("[ItemEditor] ERROR: creating editableComponent element failed!")
            return null
        }
        Storage.addComponent(master)
        if (currentEditableType === "")
            currentEditableType = master.editableType
        __chooseMetaData()
        Storage.editableComponentsMaster.push(master)
        if (Storage.editableTypesList.indexOf(master.editableType) < 0)
            Storage.editableTypesList.push(master.editableType)
        if (visible)
            __parseComponent(master, true, master.target, master)
        return master
    }

    // The kind of a value as system.typeOf names it; a number, the usual case, without
    // the native call.
    function __kindOf(value) {
        return typeof value === "number" ? "number" : system.typeOf(value)
    }

    // A typed object with one property per declared property of the component,
    // holding its current value. Keys are walked by index: a for-in loop makes objects
    // for every step.
    function __createDataObject(editableComponent) {
        const flat = editableComponent.toJSONMap()
        const source = editableComponent.target
        const names = Object.keys(flat)
        const declarations = []
        const declared = []
        const values = []
        for (let i = 0; i < names.length; ++i) {
            const name = names[i]
            if (!GUIScript.isIdentifier(name)) {
                console.debug("[ItemEditor] ERROR: Property name is not an identifier: " + name)
                continue
            }
            const stored = flat[name]
            let type = "var"
            let value = stored
            switch (__kindOf(source[name])) {
            case "url":
                type = "url"
                value = FileUtils.getPathUrl(String(stored), source)
                break
            case "point":
                type = "point"
                value = system.pointFFromString(String(stored))
                break
            case "string":
                type = "string"
                break
            case "color":
                type = "color"
                break
            case "boolean":
                type = "bool"
                break
            }
            declarations.push("property " + type + " " + name)
            declared.push(name)
            values.push(value)
        }
        const data = Internal.EditorDataObjects.create(declarations.join("; "), itemEditor)
        for (let i = 0; i < declared.length; ++i)
            data[declared[i]] = values[i]
        return data
    }

    function __removeMaster(master) {
        __removeFrom(Storage.editableTypesList, master.editableType)
        Storage.removeComponent(master)
        __removeFrom(Storage.editableComponentsMaster, master)
        __parseComponent(master, false, master.target, master)
    }

    // --- property parsing -----------------------------------------------------

    // One walk over a component's declarations, with what every property step needs
    // read once. Removal probes the data object, as the target may already be gone.
    function __parseComponent(editableComponent, create, source, master) {
        const data = master.target
        const walk = {
            type: editableComponent.editableType,
            componentGroup: editableComponent.defaultGroup,
            create: create,
            source: source,
            data: data,
            probe: create ? source : data,
            shown: visible,
            // Removal keeps the delegates while components of the type remain; the walk
            // changes none of them.
            componentsLeft: create ? 0 : Storage.elementCount(editableComponent)
        }
        __parse(walk, editableComponent.properties, walk.componentGroup)
    }

    // Walks the declarations: keys without a value on the probed object are groups.
    function __parse(walk, declarations, group) {
        if (!declarations || typeof declarations !== "object")
            return
        const probe = walk.probe
        const names = Object.keys(declarations)
        for (let i = 0; i < names.length; ++i) {
            const name = names[i]
            if (!probe || probe[name] === undefined)
                __parse(walk, declarations[name], name)
            else
                __parseProperty(walk, name, declarations[name] || {}, group)
        }
    }

    function __parseProperty(walk, name, metaData, group) {
        const source = walk.source
        if (!walk.shown && walk.create) {
            const value = walk.data[name]
            if (value !== undefined)
                source[name] = value
            return
        }
        if (metaData.enabled === false)
            return
        if (!GUIScript.isIdentifier(name)) {
            console.debug("[ItemEditor] ERROR: Property name is not an identifier: " + name)
            return
        }
        let delegate = Storage.hasGUIElementOfType(walk.type, walk.componentGroup, name)
        if (walk.create && delegate === false) {
            delegate = __createDelegate(walk, name, metaData, group)
            if (!delegate)
                return
        }
        if (delegate === false)
            return
        if (walk.create) {
            if (!delegate.addBindingTarget(source))
                console.debug("[ItemEditor] ERROR: Add binding was not successfull!")
            return
        }
        delegate.removeBinding(source)
        if (walk.componentsLeft !== 0)
            return
        Storage.removeGUIElementOfType(delegate, walk.type, walk.componentGroup, name)
        delegate.destroy()
        const page = Storage.hasGroupComponent(__pageName(group))
        if (page && --page.elementCount <= 0) {
            Storage.removeGroupComponent(page, page.groupName)
            page.destroy()
        }
    }

    function __pageName(group) {
        return group !== "" ? group : defaultGroupName
    }

    function __createDelegate(walk, name, metaData, group) {
        const pageName = __pageName(group)
        if (currentGroup === "")
            currentGroup = pageName
        const page = __groupPage(pageName)
        if (!page) {
            console.debug("[ItemEditor] ERROR: No group found!")
            return null
        }
        const kind = metaData.propertyType !== undefined ? metaData.propertyType : __kindOf(walk.source[name])
        const component = __delegateComponent(kind)
        if (!component) {
            console.debug("[ItemEditor] ERROR: No delegate created! Type unknown: " + kind)
            return null
        }
        if (component.status === Component.Error) {
            console.debug("[ItemEditor] ERROR: loading component failed:", component.errorString())
            return null
        }
        const properties = { propName: name, propMetaData: metaData }
        // Shown by default: only a hidden delegate takes a third initial property.
        if (walk.type !== currentEditableType)
            properties.visible = false
        // The built-in number row bound while it is made shows the value from its first
        // layout on; other delegates (also a game's own) may need their bindings evaluated
        // before they are bound.
        const delegate = component === builtInNumberDelegate
                ? Internal.EditorDelegates.createBound(component, page.contentArea, properties, walk.source)
                : component.createObject(page.contentArea, properties)
        if (!delegate) {
            console.debug("[ItemEditor] ERROR: creating delegate failed!")
            return null
        }
        page.elementCount++
        Storage.addGUIElementOfType(delegate, walk.type, walk.componentGroup, name)
        return delegate
    }

    function __delegateComponent(kind) {
        switch (kind) {
        case "boolean": return boolDelegate
        case "number":
        case "double": return numberDelegate
        case "point": return pointDelegate
        case "url": return textureDelegate
        case "color": return colorDelegate
        case "string": return stringDelegate
        case "list": return arrayDelegate
        }
        if (customTypes && customTypes[kind])
            return Qt.createComponent(Qt.resolvedUrl(customTypes[kind]))
        return null
    }

    // The page of that name, made (hidden unless current) when missing.
    function __groupPage(name) {
        const existing = Storage.hasGroupComponent(name)
        if (existing)
            return existing
        const page = groupDelegate.createObject(contentDelegateObj.groupContainer, { groupName: name, visible: false })
        if (!page)
            return null
        if (name === currentGroup)
            page.visible = true
        else
            __setHeaderButtonsVisible(true)
        Storage.addGroupComponent(page)
        return page
    }

    // --- visibility and timers ------------------------------------------------

    onVisibleChanged: {
        if (!visible || !__initialized)
            return
        if (Storage.editableComponentsWaitingForVisibility.length > 0) {
            loading()
            state = "loading"
        }
        __loadingState = "visibility"
        if (!loadingTimer.running)
            loadingTimer.start()
    }

    function __visibilityStep() {
        const waiting = Storage.editableComponentsWaitingForVisibility.splice(0)
        if (!visible)
            return
        for (const master of Storage.editableComponentsMaster.slice())
            __parseComponent(master, true, master.target, master)
        for (const editableComponent of waiting) {
            const master = __ensureMaster(editableComponent)
            if (!master)
                continue
            __parseComponent(editableComponent, true, editableComponent.target, master)
            master.referenceCount++
        }
    }

    function __createQueuedMasters() {
        const queue = Storage.createMasterComponents.splice(0)
        for (const editableComponent of queue) {
            if (Storage.editableComponents.indexOf(editableComponent) >= 0)
                __masterStep(editableComponent)
        }
    }

    function __destroyQueuedMasters() {
        const queue = Storage.destroyMasterComponents.splice(0)
        for (const master of queue)
            __removeMaster(master)
    }

    Timer {
        id: loadingTimer
        interval: 50
        onTriggered: {
            if (itemEditor.__loadingState === "visibility")
                itemEditor.__visibilityStep()
            else if (itemEditor.__loadingState === "ecMasterCreation")
                itemEditor.__createQueuedMasters()
            itemEditor.__finishLoading()
            if (itemEditor.__searchForGroupWhenVisible !== "" && itemEditor.visible)
                itemEditor.searchAndDisplayHeaderGroup(itemEditor.__searchForGroupWhenVisible)
        }
    }

    Timer {
        id: destroyTimer
        interval: 50
        onTriggered: {
            if (itemEditor.__loadingState === "ecMasterDestroyment")
                itemEditor.__destroyQueuedMasters()
            itemEditor.__finishLoading()
        }
    }

    Component {
        id: builtInNumberDelegate
        NumberDelegate {}
    }

    Component {
        id: masterComponent
        EditableComponent {}
    }

    onLoaded: {
        __groupBeforeChange = currentGroup
        __updateHeaderButtons()
    }

    // --- pages and types ------------------------------------------------------

    function __setHeaderButtonsVisible(shown) {
        contentDelegateObj.prevButtonVisible = shown
        contentDelegateObj.nextButtonVisible = shown
    }

    // Shows the page after the current one; passes over pages without visible
    // elements unless the step started from the page shown before the action.
    function __forwardStep() {
        for (let round = 0; round <= Storage.getAllGroups().length; ++round) {
            const current = Storage.hasGroupComponent(currentGroup)
            if (current)
                current.visible = false
            const taken = current ? Storage.getNextGroupComponent(currentGroup) : Storage.getAllGroups()[0]
            if (!taken)
                return
            taken.visible = true
            if (taken.groupName === currentGroup)
                return
            const old = currentGroup
            currentGroup = taken.groupName
            if (taken.isAnyElementVisible() || taken.external || __groupBeforeChange === old)
                return
        }
    }

    // Shows the page before the current one, passing over pages without visible
    // elements up to the page shown before the action.
    function __backwardStep() {
        for (let round = 0; round <= Storage.getAllGroups().length; ++round) {
            const current = Storage.hasGroupComponent(currentGroup)
            if (current)
                current.visible = false
            const taken = current ? Storage.getPrevGroupComponent(currentGroup) : Storage.getAllGroups()[0]
            if (!taken)
                return
            taken.visible = true
            if (taken.groupName === currentGroup)
                return
            currentGroup = taken.groupName
            if (taken.isAnyElementVisible() || taken.external || taken.groupName === __groupBeforeChange)
                return
        }
    }

    // Both header buttons show when a forward step leads to another page; the page
    // shown before stays shown.
    function __updateHeaderButtons() {
        const shown = currentGroup
        __forwardStep()
        const page = Storage.hasGroupComponent(currentGroup)
        const single = (currentGroup === shown || currentGroup === __groupBeforeChange) && !(page && page.external)
        const before = Storage.hasGroupComponent(shown)
        if (before) {
            if (page)
                page.visible = false
            before.visible = true
            currentGroup = shown
        } else {
            __backwardStep()
        }
        __setHeaderButtonsVisible(!single)
    }

    function searchAndDisplayHeaderGroup(group) {
        if (!visible || state === "loading") {
            __searchForGroupWhenVisible = group
            return
        }
        __searchForGroupWhenVisible = ""
        const start = currentGroup
        for (let round = 0; round <= Storage.getAllGroups().length && currentGroup !== group; ++round) {
            __groupBeforeChange = currentGroup
            __forwardStep()
            if (currentGroup === start)
                return
        }
    }

    function addItemsToExternalGroupPanel(groupName, delegateUrl) {
        let page = Storage.hasGroupComponent(groupName)
        if (!page) {
            page = groupDelegate.createObject(contentDelegateObj.groupContainer, { visible: false })
            if (!page) {
                console.debug("[ItemEditor] ERROR: Group was not created successfully!")
                return 0
            }
            page.groupName = groupName
            page.external = true
            if (currentGroup === "" || currentGroup === groupName) {
                page.visible = true
                currentGroup = groupName
                __setHeaderButtonsVisible(false)
            } else {
                __setHeaderButtonsVisible(true)
            }
            Storage.addGroupComponent(page)
        }
        if (!delegateUrl)
            return undefined
        const component = Qt.createComponent(Qt.resolvedUrl(delegateUrl))
        if (component.status === Component.Error) {
            console.debug("[ItemEditor] ERROR: loading component failed:", component.errorString())
            return 0
        }
        const object = component.createObject(page.contentArea)
        if (!object) {
            console.debug("[ItemEditor] ERROR: creating external gui element failed!")
            return 0
        }
        return object
    }

    function __setDelegatesVisible(type, shown) {
        const groups = Storage.getAllGUIElementsOfType(type)
        for (const group in groups) {
            for (const name in groups[group])
                groups[group][name].visible = shown
        }
    }

    // The first explicitly set metadata of the current type's components, else the
    // last default one.
    function __chooseMetaData() {
        let chosen
        for (const editableComponent of Storage.editableComponents) {
            if (editableComponent.editableType !== currentEditableType || !editableComponent.editableComponentMetaData)
                continue
            chosen = editableComponent.editableComponentMetaData
            if (chosen.displayname !== editableComponent.editableType)
                break
        }
        currentMetaData = chosen
    }

    onCurrentEditableTypeChanged: {
        if (__oldEditableType !== undefined)
            __setDelegatesVisible(__oldEditableType, false)
        __setDelegatesVisible(currentEditableType, true)
        __chooseMetaData()
        __oldEditableType = currentEditableType
        if (!contentDelegateObj)
            return
        __groupBeforeChange = currentGroup
        const page = Storage.hasGroupComponent(currentGroup)
        if (page && !page.isAnyElementVisible() && !page.external)
            __forwardStep()
        if (Storage.hasGroupComponent(currentGroup))
            __updateHeaderButtons()
    }

    function renameCurrentEditableType(toEditableType) {
        Storage.renameAllComponentsAndGUIElements(currentEditableType, toEditableType)
        currentEditableType = toEditableType
    }

    // --- item JSON ------------------------------------------------------------

    // A file name without folders, parent steps or control characters.
    function __isPlainName(name) {
        return typeof name === "string" && name !== "" && !/[\/\\\x00-\x1f\x7f]|\.\./.test(name)
    }

    function __checkPlainName(name) {
        if (__isPlainName(name))
            return true
        console.debug("[ItemEditor] ERROR: Not a plain file name: " + name)
        return false
    }

    function __mastersToJSON(types) {
        const result = {}
        for (const type of types) {
            const masters = Storage.getComponentsFromTypeAsMap(type)
            for (const group in masters) {
                if (!masters[group].preventStorage)
                    result[masters[group].defaultGroup] = masters[group].toJSONMap()
            }
        }
        return result
    }

    function saveAllComponentsToJSON() {
        return __mastersToJSON(Object.keys(Storage.getAllComponents()))
    }

    function saveComponentToJSON(type) {
        return __mastersToJSON([type])
    }

    function saveAllComponentsToJSONFile(path, fileName) {
        if (!__checkPlainName(fileName))
            return false
        return FileUtils.writeFile(path + fileName + ".json", system.stringify(saveAllComponentsToJSON(), []))
    }

    function saveItem(path, type, saveAsName) {
        const name = saveAsName ? saveAsName : (type ? type : currentEditableType)
        if ((type && !__checkPlainName(type)) || !__checkPlainName(name))
            return false
        if (type && type !== currentEditableType)
            currentEditableType = type
        if (saveAsName && saveAsName !== currentEditableType)
            renameCurrentEditableType(saveAsName)
        return FileUtils.writeFile(path + currentEditableType + ".json",
                                   system.stringify(saveComponentToJSON(currentEditableType), []))
    }

    function loadAllComponentsFromJSONFile(path, fileName) {
        if (!__checkPlainName(fileName))
            return
        const text = FileUtils.readFile(path + fileName + ".json")
        if (text === "") {
            console.debug("[ItemEditor] ERROR: No item file to load: " + path + fileName + ".json")
            return
        }
        loadAllComponentsFromJSON(system.parse(text))
    }

    function loadItem(path, type) {
        loadAllComponentsFromJSONFile(path, type ? type : currentEditableType)
    }

    function __forEachDelegate(visit) {
        for (const type of Object.keys(Storage.guiElementMap)) {
            const groups = Storage.guiElementMap[type]
            for (const group in groups) {
                for (const name in groups[group])
                    visit(groups[group][name])
            }
        }
    }

    // Every declared property of the component's target takes its master's value.
    function __copyMasterValues(editableComponent, master) {
        const target = editableComponent.target
        editableComponent.__forEachProperty(editableComponent.properties, function (name) {
            if (master.target[name] !== undefined)
                target[name] = master.target[name]
        })
    }

    // The loaded values reach every registered component at once, whichever page is
    // shown: the delegates pass a changed value on only a tick later, when all but the
    // shown page's bindings are inactive again.
    function loadAllComponentsFromJSON(map) {
        __forEachDelegate(delegate => delegate.bindingActive = true)
        for (const master of Storage.editableComponentsMaster)
            master.loadFromJSONMap(map[master.defaultGroup])
        for (const editableComponent of Storage.editableComponents) {
            const master = Storage.hasComponent(editableComponent)
            if (master === false)
                break
            __copyMasterValues(editableComponent, master)
        }
        const page = Storage.hasGroupComponent(currentGroup)
        const shownArea = page && page.visible ? page.contentArea : null
        __forEachDelegate(function (delegate) {
            if (delegate.parent !== shownArea)
                delegate.bindingActive = false
        })
    }

    // --- life cycle -----------------------------------------------------------

    Connections {
        target: itemEditor.contentDelegateObj
        function onHeaderNext() {
            itemEditor.__groupBeforeChange = itemEditor.currentGroup
            itemEditor.__forwardStep()
        }
        function onHeaderPrev() {
            itemEditor.__groupBeforeChange = itemEditor.currentGroup
            itemEditor.__backwardStep()
        }
    }

    Component.onCompleted: {
        if (contentDelegate && contentDelegate.status === Component.Error)
            console.debug("[ItemEditor] ERROR: loading content or group component failed:", contentDelegate.errorString())
        else if (contentDelegate)
            contentDelegateObj = contentDelegate.createObject(itemEditor)
        if (contentDelegate && contentDelegate.status !== Component.Error && !contentDelegateObj)
            console.debug("[ItemEditor] ERROR: creating content or group delegate failed!")
        if (!contentDelegateObj) {
            console.debug("[ItemEditor] ERROR: Could not load content!")
            return
        }
        __setHeaderButtonsVisible(false)
        __initialized = true
        const waiting = Storage.editableComponentsWaitingForRegistration.splice(0)
        for (const editableComponent of waiting)
            createEditableComponent(editableComponent)
    }

    Component.onDestruction: {
        for (const editableComponent of Storage.editableComponents.splice(0))
            editableComponent.destroy()
        for (const master of Storage.editableComponentsMaster.splice(0))
            master.destroy()
        Storage.destroyAllGUIElements()
        itemEditorDestroyed()
    }
}
