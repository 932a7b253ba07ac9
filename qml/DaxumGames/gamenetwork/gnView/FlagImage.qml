import QtQuick

// The flag of a locale's country, 1.5 times as wide as high; the address comes from the
// game network client that can be reached by name.
Image {
    id: flagImage

    property string locale

    width: 1.5 * height
    fillMode: Image.Stretch
    source: {
        if (!locale)
            return ""
        const client = typeof gameNetworkItem !== "undefined" && gameNetworkItem ? gameNetworkItem
                     : typeof gameNetwork !== "undefined" && gameNetwork ? gameNetwork : null
        return client ? client.getFlagUrlFromLocale(locale) : ""
    }
}
