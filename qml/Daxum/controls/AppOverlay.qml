import QtQuick
import "../styles"

// Shows an item or component above the whole application: a dimming background
// over the window and the content in the safe area, each with its own opening and
// closing animation. The overlay moves itself into the window's content item and
// keeps the window's modal stack: while shown it is an entry of `modalStack` and lies
// above every other top-level item; only the last entry answers the back key.
Item {
    id: overlay

    readonly property alias isOpen: _.isOpen
    readonly property bool isAnimating: isOpening || isClosing
    readonly property bool isOpening: _.isRunning(openAnimation, backgroundOpenAnimation)
    readonly property bool isClosing: _.isRunning(closeAnimation, backgroundCloseAnimation)
    property bool keepBackgroundVisible: false

    property var sourceItem: null
    property url sourceUrl
    readonly property alias contentItem: overlayContentItem
    readonly property alias item: _.item
    default property alias sourceItems: overlayContentItem.data

    property Item backgroundItem: Rectangle {
        anchors.fill: parent
        color: overlay.backgroundColor
    }
    property color backgroundColor: Theme.dialog.overlayColor
    property bool blockBackground: true
    property bool closeOnBackgroundClick: true
    property bool closeWithBackButton: closeOnBackgroundClick
    property bool useSafeArea: true
    property bool useLocalViewArea: false

    property int backgroundAnimationDuration: 150
    property int animationDuration: 150
    property Animation openAnimation: NumberAnimation {
        property: "opacity"
        from: 0
        to: 1
        duration: overlay.animationDuration
    }
    property Animation closeAnimation: NumberAnimation {
        property: "opacity"
        to: 0
        duration: overlay.animationDuration
    }
    property Animation backgroundOpenAnimation: NumberAnimation {
        property: "opacity"
        from: 0
        to: 1
        duration: overlay.backgroundAnimationDuration
    }
    property Animation backgroundCloseAnimation: NumberAnimation {
        property: "opacity"
        to: 0
        duration: overlay.backgroundAnimationDuration
    }

    signal opening()
    signal opened()
    signal closing(bool keepBackground)
    signal closed()
    signal itemWillDestroy()
    signal backgroundClicked()

    function open() {
        if (isOpen || isOpening)
            return
        Qt.callLater(_.openStep)
    }

    function close(keepBackground) {
        if (!isOpen || isClosing)
            return
        Qt.callLater(_.closeStep, keepBackground)
    }

    function setSource(source, properties) {
        _.useProperties = true
        _.componentProperties = properties || {}
        if (_.isQmlComponent(source)) {
            sourceUrl = ""
            sourceItem = source
        } else {
            sourceItem = null
            sourceUrl = source
        }
        _.updateItemFromSource()
    }

    anchors.fill: parent
    visible: isOpen || isAnimating || _.keepBackgroundOneTime
    enabled: visible
    z: 0

    onSourceUrlChanged: {
        if (sourceUrl.toString() !== "")
            sourceItem = null
        _.scheduleContentUpdate()
    }

    onSourceItemChanged: {
        if (sourceItem)
            sourceUrl = ""
        _.scheduleContentUpdate()
    }

    onUseSafeAreaChanged: {
        if (useSafeArea)
            useLocalViewArea = false
    }

    onUseLocalViewAreaChanged: {
        if (useLocalViewArea)
            useSafeArea = false
    }

    onBackgroundItemChanged: _.placeBackground()

    Component.onCompleted: {
        _.placeBackground()
        _.updateItemFromSource()
        _.originalOverlayParent = parent
        if (_.app)
            parent = _.app.contentItem
        _.completed = true
    }

    Component.onDestruction: stackEntry.remove()

    Item {
        id: backgroundItemSlot
        anchors.fill: parent
    }

    MouseArea {
        readonly property bool hasBackground: overlay.backgroundItem !== null
        x: hasBackground ? backgroundItemSlot.childrenRect.x : 0
        y: hasBackground ? backgroundItemSlot.childrenRect.y : 0
        width: hasBackground ? backgroundItemSlot.childrenRect.width : backgroundItemSlot.width
        height: hasBackground ? backgroundItemSlot.childrenRect.height : backgroundItemSlot.height
        enabled: overlay.blockBackground
        onClicked: {
            overlay.backgroundClicked()
            if (overlay.closeOnBackgroundClick)
                overlay.close()
        }
    }

    MouseArea {
        id: mouseArea
        x: overlayContentItem.x + overlayContentItem.childrenRect.x
        y: overlayContentItem.y + overlayContentItem.childrenRect.y
        width: overlayContentItem.childrenRect.width
        height: overlayContentItem.childrenRect.height
    }

    Item {
        id: overlayContentItem

        readonly property var insets: nativeUtils.safeAreaInsets
        // The area of the item that declared the overlay; the further arguments only
        // make the binding follow the overlay's own moves.
        readonly property rect localArea: _.localViewArea(_.originalOverlayParent, overlay.parent,
                                                          overlay.x, overlay.y)

        x: overlay.useSafeArea ? insets.left : overlay.useLocalViewArea ? localArea.x : 0
        y: overlay.useSafeArea ? insets.top : overlay.useLocalViewArea ? localArea.y : 0
        width: overlay.useSafeArea ? overlay.width - insets.left - insets.right
                                   : overlay.useLocalViewArea ? localArea.width : overlay.width
        height: overlay.useSafeArea ? overlay.height - insets.top - insets.bottom
                                    : overlay.useLocalViewArea ? localArea.height : overlay.height
    }

    ModalStackEntry {
        id: stackEntry
        control: overlay
        app: _.app
    }

    Connections {
        target: _.app
        function onBackButtonPressedGlobally(event) {
            if (event.accepted || !overlay.visible || overlay.isAnimating || !stackEntry.isActive)
                return
            if (overlay.closeWithBackButton)
                overlay.close()
            event.accepted = true
        }
    }

    QtObject {
        id: _

        readonly property var app: typeof getApplication === "function" ? getApplication() : null
        property bool completed: false
        property bool isOpen: false
        property bool keepBackgroundOneTime: false
        property Item item: null
        property Item originalItemParent: null
        property Item originalOverlayParent: null
        property var sourceComponent: null
        property var componentProperties: ({})
        property bool isDynamicItemInstance: false
        property bool isReparentedItem: false
        property bool useProperties: false
        // The animations whose `stopped` signal leads to the current finishing step.
        property var connectedAnimations: []

        onIsOpenChanged: {
            if (isOpen) {
                overlay.opened()
            } else {
                overlayContentItem.opacity = 1
                backgroundItemSlot.opacity = 1
                overlay.closed()
            }
        }

        // The background slot holds only the current background item.
        function placeBackground() {
            const children = Array.prototype.slice.call(backgroundItemSlot.children)
            for (const child of children) {
                if (child !== overlay.backgroundItem)
                    child.parent = null
            }
            if (overlay.backgroundItem)
                overlay.backgroundItem.parent = backgroundItemSlot
        }

        // Reads the animations themselves: their `stopped` signal comes before the
        // change signal of `running` that would update isOpening and isClosing.
        function isRunning(content, background) {
            return (!!content && content.running) || (!!background && background.running)
        }

        function isQmlComponent(value) {
            return !!value && String(value).indexOf("QQmlComponent") >= 0
        }

        // Only documents of the application itself (resources and local files) are
        // loaded; QML from anywhere else would run as part of the application.
        function isLocalUrl(url) {
            return /^(qrc|file):/i.test(url.toString())
        }

        function localViewArea(declaringItem) {
            if (!declaringItem)
                return Qt.rect(0, 0, 0, 0)
            const origin = overlay.mapFromItem(declaringItem.parent, declaringItem.x, declaringItem.y)
            return Qt.rect(origin.x, origin.y, declaringItem.width, declaringItem.height)
        }

        function scheduleContentUpdate() {
            if (completed && !useProperties)
                Qt.callLater(updateItemFromSource)
        }

        function updateItemFromSource() {
            resetItem()
            if (!overlay.sourceItem && overlay.sourceUrl.toString() !== "") {
                if (!isLocalUrl(overlay.sourceUrl)) {
                    console.warn("AppOverlay: only local documents are loaded, refusing", overlay.sourceUrl)
                    return
                }
                const component = Qt.createComponent(overlay.sourceUrl)
                if (component.status === Component.Ready) {
                    sourceComponent = component
                    if (isOpen)
                        createDynamicItem()
                } else {
                    console.error("Error loading component:", component.errorString())
                }
            } else if (isQmlComponent(overlay.sourceItem)) {
                sourceComponent = overlay.sourceItem
                if (isOpen)
                    createDynamicItem()
            } else if (overlay.sourceItem) {
                addReparentedItem(overlay.sourceItem)
            }
        }

        function resetItem() {
            if (isReparentedItem)
                removeReparentedItem()
            if (isDynamicItemInstance)
                deleteDynamicItem()
            item = null
            sourceComponent = null
            if (useProperties)
                useProperties = false
            else
                componentProperties = {}
        }

        function addReparentedItem(sourceItem) {
            if (sourceItem.parent !== overlayContentItem) {
                originalItemParent = sourceItem.parent || overlayContentItem
                sourceItem.parent = overlayContentItem
            }
            isReparentedItem = true
            item = sourceItem
        }

        function removeReparentedItem() {
            if (item && originalItemParent && item.parent !== originalItemParent)
                item.parent = originalItemParent
            originalItemParent = null
            isReparentedItem = false
        }

        function createDynamicItem() {
            if (!isQmlComponent(sourceComponent) || isDynamicItemInstance)
                return
            isDynamicItemInstance = true
            item = sourceComponent.createObject(overlayContentItem, componentProperties)
        }

        function deleteDynamicItem() {
            overlay.itemWillDestroy()
            if (item)
                item.destroy()
            item = null
            isDynamicItemInstance = false
        }

        function startAnimation(animation, defaultTarget, finishedStep) {
            if (!animation)
                return
            if (animation.target === null)
                animation.target = defaultTarget
            animation.start()
            animation.stopped.connect(finishedStep)
            connectedAnimations.push({ animation: animation, step: finishedStep })
        }

        function disconnectAnimations() {
            for (const entry of connectedAnimations)
                entry.animation.stopped.disconnect(entry.step)
            connectedAnimations = []
        }

        function openStep() {
            if (isOpen || overlay.isOpening)
                return
            createDynamicItem()
            stackEntry.add()
            stackEntry.raise()
            if (!keepBackgroundOneTime && overlay.backgroundItem)
                startAnimation(overlay.backgroundOpenAnimation, backgroundItemSlot, handleShowAnimationFinished)
            startAnimation(overlay.openAnimation, overlayContentItem, handleShowAnimationFinished)
            overlay.opening()
            handleShowAnimationFinished()
        }

        function handleShowAnimationFinished() {
            if (isRunning(overlay.openAnimation, overlay.backgroundOpenAnimation))
                return
            disconnectAnimations()
            isOpen = true
            keepBackgroundOneTime = false
        }

        function closeStep(keepBackground) {
            if (!isOpen || overlay.isClosing)
                return
            keepBackgroundOneTime = keepBackground !== undefined ? !!keepBackground : overlay.keepBackgroundVisible
            stackEntry.remove()
            startAnimation(overlay.closeAnimation, overlayContentItem, handleHideAnimationFinished)
            if (!keepBackgroundOneTime && overlay.backgroundItem)
                startAnimation(overlay.backgroundCloseAnimation, backgroundItemSlot, handleHideAnimationFinished)
            overlay.closing(keepBackgroundOneTime)
            handleHideAnimationFinished()
        }

        function handleHideAnimationFinished() {
            if (isRunning(overlay.closeAnimation, overlay.backgroundCloseAnimation))
                return
            disconnectAnimations()
            if (isDynamicItemInstance)
                deleteDynamicItem()
            overlay.z = 0
            isOpen = false
        }
    }
}
