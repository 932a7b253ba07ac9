import QtQuick

// The object shared with a browser host that embeds the application.
QtObject {
    id: webObject

    property bool autoInitialize: true
    property int serverPort: -1
    property url url
    property string title

    signal clientInitialized(var message)
    signal initializeChannel()

    function clientReady(message) {
        clientInitialized(message)
    }

    onInitializeChannel: {
        if (!autoInitialize)
            autoInitialize = true
    }
}
