import QtQuick

// The spinner beside a chat message that the server has not confirmed yet, in the icon
// font of the chat's view where it names one.
Text {
    // Tells assistive technology that the text still waits for the server.
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTranslate("MessageBubble", "Sending")
    text: "\uf110"
    font.family: typeof iconFontName !== "undefined" ? iconFontName : Qt.application.font.family
    font.pixelSize: dp(10)
    color: tintColor

    RotationAnimation on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
    }
}
