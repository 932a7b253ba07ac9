#pragma once

// Sprite sheets that tests write, and a sprite whose inner state tests can read.
#include "engine/texturepackerspriteinternal.h"
#include "engine/texturepackerspritematerial.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QTime>
#include <QUrl>

namespace SpriteAtlas {

// The frames "f0" to "f3" of the colour sheet, 16 × 16 each, side by side.
extern const QList<QColor> frameColours;

// The description of the colour sheet "sheet.png" (64 × 16).
QJsonObject colourSheet();

// Writes the colour sheet's image and `description` as "sheet.json" into
// `folder` (made when missing); the description's URL.
QUrl write(const QString& folder, const QJsonObject& description = colourSheet());

} // namespace SpriteAtlas

// The time of a clock the test moves; a base, so that it exists before the sprite.
struct TestClock
{
    QTime now { 12, 0 };
};

// A sprite on a clock the test moves, with its node, material and caches in view.
class TestSprite : private TestClock, public TexturePackerSpriteInternal
{
public:
    explicit TestSprite(QQuickItem* parent = nullptr)
        : TexturePackerSpriteInternal(parent, [this] { return now; })
    {
    }

    // Moves the clock and lets the frame clock read it.
    void after(int milliseconds)
    {
        now = now.addMSecs(milliseconds);
        stateMachine.updateState();
    }

    using TexturePackerSpriteInternal::buildNode;
    using TexturePackerSpriteInternal::s_fileInfo;
    using TexturePackerSpriteInternal::s_textures;
    using TexturePackerSpriteInternal::updateFrameCoords;
    using TexturePackerSpriteInternal::updateItemSize;
    using TexturePackerSpriteInternal::updateVertices;

    TexturePackerSpriteNode* spriteNode() const { return node; }
    TexturePackerSpriteMaterial* spriteMaterial() const { return material; }
    QSizeF paintedSize() const { return { paintedWidth, paintedHeight }; }
    // Corner `index` (top-left, top-right, bottom-left, bottom-right).
    const TexturePackerSpriteMaterial::Vertex& vertex(int index) const
    {
        return static_cast<const TexturePackerSpriteMaterial::Vertex*>(node->geometry()->vertexData())[index];
    }
    QPointF corner(int index) const { return { vertex(index).x, vertex(index).y }; }
};
