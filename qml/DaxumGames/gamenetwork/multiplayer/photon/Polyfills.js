.import QtQml 2.15 as QtQml
.import Mipso 2.0 as Mipso

// Browser facilities for the load-balancing client, which is written against a browser's
// WebSocket and timers: a WebSocket object over the native socket item, and timers over
// Qt Quick Timer items. Sockets and timers are children of the game window (`gameWindow`
// in the importing document's scope).

var socketComponentUrl = Qt.resolvedUrl("WebSocketPhoton.qml")
var timerComponentUrl = Qt.resolvedUrl("Timer.qml")

var nextTimerId = 0
var timers = ({})

function createSynchronously(url, properties) {
    const component = Qt.createComponent(url)
    if (component.status !== QtQml.Component.Ready)
        throw new Error("Could not create component synchronously: " + component.errorString())
    return component.createObject(gameWindow, properties)
}

// A browser-like WebSocket; it connects at once.
function WebSocket(url) {
    const Status = Mipso.WebSocket
    const self = this
    const socket = createSynchronously(socketComponentUrl, { url: url })
    let readyState = WebSocket.CONNECTING
    let previousStatus = Status.Connecting

    Object.defineProperty(this, "readyState", { get: function() { return readyState } })
    this.url = url
    this.onopen = null
    this.onmessage = null
    this.onerror = null
    this.onclose = null

    function call(handler, event) {
        if (typeof handler === "function")
            handler.call(self, event)
    }

    function reportClose(wasClean) {
        call(self.onclose, { type: "close", closeCode: socket.closeCode(), closeReason: socket.errorString,
                             wasClean: wasClean })
    }

    socket.statusChanged.connect(function() {
        let status = socket.status
        switch (status) {
        case Status.Connecting:
            readyState = WebSocket.CONNECTING
            break
        case Status.Open:
            readyState = WebSocket.OPEN
            call(self.onopen, { type: "open" })
            break
        case Status.Closing:
            readyState = WebSocket.CLOSING
            if (previousStatus === Status.Error)
                status = Status.Error
            break
        case Status.Closed:
            readyState = WebSocket.CLOSED
            // A close with a code other than 1000 is no clean close either; the client
            // must hear of it, or it would wait for ever.
            if (previousStatus !== Status.Error)
                reportClose(socket.closeCode() === 1000)
            break
        case Status.Error:
            readyState = WebSocket.CLOSED
            console.warn("Socket Error: " + socket.closeReason() + " status " + status + " "
                         + socket.errorString + " code " + socket.closeCode())
            if (previousStatus !== Status.Closed) {
                if (socket.closeCode() !== 1000)
                    call(self.onerror, { type: "error" })
                reportClose(false)
            }
            break
        }
        previousStatus = status
    })
    socket.textMessageReceived.connect(function(message) {
        call(self.onmessage, { type: "message", data: message })
    })

    this.send = function(message) {
        if (readyState !== WebSocket.OPEN) {
            console.warn("WebSocket: send while not open is dropped")
            return
        }
        socket.sendTextMessage(message)
    }
    this.close = function() {
        socket.active = false
    }
    this.setTimeoutMs = function(ms) {
        socket.timeoutMs = ms
    }

    socket.active = true
}
WebSocket.CONNECTING = 0
WebSocket.OPEN = 1
WebSocket.CLOSING = 2
WebSocket.CLOSED = 3

function startTimer(callback, ms, repeat) {
    if (typeof callback !== "function") {
        console.warn("setTimeout/setInterval: the callback is not a function")
        return -1
    }
    const id = nextTimerId++
    const timer = createSynchronously(timerComponentUrl, { interval: Math.max(0, ms || 0), repeat: repeat,
                                                             running: true, triggeredOnStart: false })
    timers[id] = timer
    timer.triggered.connect(function() {
        if (!repeat)
            clearTimer(id)
        callback()
    })
    return id
}

function clearTimer(id) {
    const timer = timers[id]
    if (timer === undefined)
        return
    delete timers[id]
    timer.stop()
    timer.destroy()
}

function setTimeout(callback, ms) {
    return startTimer(callback, ms, false)
}

function setInterval(callback, ms) {
    return startTimer(callback, ms, true)
}

function clearTimeout(id) {
    clearTimer(id)
}

function clearInterval(id) {
    clearTimer(id)
}
