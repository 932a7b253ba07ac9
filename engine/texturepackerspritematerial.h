#pragma once

#include <QPointer>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>
#include <QVector2D>

// The material of one texture-atlas sprite: the shared atlas texture and where
// the current (and, when blending, the next) frame lies in it. The quad's corners
// carry the whole texture's coordinates; the shader maps them onto the frame.
class TexturePackerSpriteMaterial : public QSGMaterial
{
public:
    // Two attributes per vertex: position and texture coordinate.
    struct Vertex
    {
        float x;
        float y;
        float tx;
        float ty;
    };
    static const QSGGeometry::Attribute AnimatedSprite_Attributes[2];
    static const QSGGeometry::AttributeSet AnimatedSprite_AttributeSet;

    TexturePackerSpriteMaterial();

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode renderMode) const override;
    // Only a material compared with itself is equal: sprites never batch.
    int compare(const QSGMaterial* other) const override;

    QPointer<QSGTexture> texture;
    float progress = 0;
    QVector2D frameOffset { 0, 0 };
    QVector2D nextFrameOffset { 0, 0 };
    QVector2D frameSize { 1, 1 };
};

// Feeds the sprite material into the shaders sprite.vert and sprite.frag.
class TexturePackerSpriteMaterialData : public QSGMaterialShader
{
public:
    TexturePackerSpriteMaterialData();

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial* oldMaterial) override;
    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* newMaterial,
                            QSGMaterial* oldMaterial) override;
};

// The sprite's node: one quad that is left out of rendering while it has
// nothing to show (no texture, an atlas without size, a missing frame).
class TexturePackerSpriteNode : public QSGGeometryNode
{
public:
    TexturePackerSpriteNode(QSGGeometry* geometry, TexturePackerSpriteMaterial* material);

    bool isSubtreeBlocked() const override { return !m_drawable; }
    void setDrawable(bool drawable);

private:
    bool m_drawable = false;
};
