import QtQuick

// An image that falls back to `defaultSource` when it has no source of its own or
// its source fails to load.
Image {
    id: image

    property url defaultSource
    readonly property bool error: status === Image.Error || String(source) === String(defaultSource)

    source: defaultSource

    // An assignment: once fallen back, later changes of defaultSource no longer reach source.
    onStatusChanged: {
        if (status === Image.Error)
            source = defaultSource
    }
}
