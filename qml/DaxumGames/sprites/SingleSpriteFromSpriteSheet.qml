import QtQuick

// One still frame of a sprite sheet, at (frameX, frameY); moving it shows the new frame.
GameAnimatedSprite {
    running: false
    frameCount: 1
}
