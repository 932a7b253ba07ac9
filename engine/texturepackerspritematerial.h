#pragma once

#include <QPointer>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGTexture>

// The material of texture-atlas sprites: the shared atlas texture. Where a
// sprite's current (and, when blending, next) frame lies in the atlas travels
// with its vertices, so that all sprites of one atlas compare equal and the
// renderer draws them as one batch.
class TexturePackerSpriteMaterial : public QSGMaterial
{
public:
    // Per vertex: position, texture coordinate in the current and in the next
    // frame, and the progress of blending into the next frame.
    struct Vertex
    {
        float x;
        float y;
        float tx;
        float ty;
        float nextTx;
        float nextTy;
        float progress;
    };
    static const QSGGeometry::Attribute AnimatedSprite_Attributes[4];
    static const QSGGeometry::AttributeSet AnimatedSprite_AttributeSet;

    TexturePackerSpriteMaterial();

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode renderMode) const override;
    // Sprites of one texture are equal: they batch.
    int compare(const QSGMaterial* other) const override;

    QPointer<QSGTexture> texture;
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
