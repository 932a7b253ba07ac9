/*
 * Sets up the scene-graph pieces that draw atlas sprites. The attribute set gives each vertex
 * seven floats, in the order of the Vertex fields. The material compares by texture pointer, so
 * sprites of one atlas batch together. Its shader copies the matrix and opacity into the uniform
 * block and binds the atlas texture. Each node is one quad, which is left out of rendering until
 * it is marked drawable.
 */
#include "engine/texturepackerspritematerial.h"

#include <cstring>

namespace {

// Offsets in the shaders' std140 uniform block.
constexpr int MatrixOffset = 0;
// The matrix is 4x4 floats, 16 × 4 = 64 bytes, so opacity follows at 64. One more 4-byte float
// makes the block 68 bytes.
constexpr int OpacityOffset = 64;
constexpr int UniformBlockSize = 68;

} // namespace

// Locations 0 to 3 hold 2 + 2 + 2 + 1 floats: position, current frame coordinate, next frame
// coordinate and progress. The stride is sizeof(Vertex), 28 bytes.
const QSGGeometry::Attribute TexturePackerSpriteMaterial::AnimatedSprite_Attributes[4] = {
    QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
    QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
    QSGGeometry::Attribute::createWithAttributeType(2, 2, QSGGeometry::FloatType, QSGGeometry::TexCoord1Attribute),
    QSGGeometry::Attribute::createWithAttributeType(3, 1, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
};

const QSGGeometry::AttributeSet TexturePackerSpriteMaterial::AnimatedSprite_AttributeSet = {
    4, sizeof(TexturePackerSpriteMaterial::Vertex), TexturePackerSpriteMaterial::AnimatedSprite_Attributes
};

TexturePackerSpriteMaterial::TexturePackerSpriteMaterial()
{
    setFlag(Blending, true);
}

QSGMaterialType* TexturePackerSpriteMaterial::type() const
{
    // A single static instance gives every sprite material the same type, which the renderer needs
    // before it compares materials.
    static QSGMaterialType spriteType;
    return &spriteType;
}

QSGMaterialShader* TexturePackerSpriteMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new TexturePackerSpriteMaterialData;
}

int TexturePackerSpriteMaterial::compare(const QSGMaterial* other) const
{
    // Only the texture addresses are compared. Equal pointers give 0 and let the sprites batch;
    // two materials without a texture also compare equal.
    const auto self = reinterpret_cast<quintptr>(texture.data());
    const auto that = reinterpret_cast<quintptr>(static_cast<const TexturePackerSpriteMaterial*>(other)->texture.data());
    return self == that ? 0 : (self < that ? -1 : 1);
}

TexturePackerSpriteMaterialData::TexturePackerSpriteMaterialData()
{
    setShaderFileName(VertexStage, QStringLiteral(":/qml/DaxumGames/sprites/shaders/sprite.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/qml/DaxumGames/sprites/shaders/sprite.frag.qsb"));
}

bool TexturePackerSpriteMaterialData::updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*)
{
    QByteArray* block = state.uniformData();
    Q_ASSERT(block->size() >= UniformBlockSize);
    char* data = block->data();
    bool changed = false;
    if (state.isMatrixDirty()) {
        // combinedMatrix is 16 floats, written whole at offset 0. Returning true makes the
        // renderer upload the changed block.
        std::memcpy(data + MatrixOffset, state.combinedMatrix().constData(), 64);
        changed = true;
    }
    if (state.isOpacityDirty()) {
        const float opacity = state.opacity();
        std::memcpy(data + OpacityOffset, &opacity, sizeof(float));
        changed = true;
    }
    return changed;
}

void TexturePackerSpriteMaterialData::updateSampledImage(RenderState& state, int binding, QSGTexture** texture,
                                                         QSGMaterial* newMaterial, QSGMaterial*)
{
    // Only binding 1 is served here; other bindings keep what the renderer gave.
    if (binding != 1)
        return;
    QSGTexture* atlas = static_cast<TexturePackerSpriteMaterial*>(newMaterial)->texture;
    // The node is not drawn without a texture; keep the renderer's own then.
    if (!atlas)
        return;
    // Pending uploads of the atlas are committed into this frame's resource batch before the
    // texture is handed to the renderer.
    atlas->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    *texture = atlas;
}

TexturePackerSpriteNode::TexturePackerSpriteNode(QSGGeometry* geometry, TexturePackerSpriteMaterial* material)
{
    setGeometry(geometry);
    setMaterial(material);
    // The node deletes its geometry and material along with itself.
    setFlags(OwnsGeometry | OwnsMaterial);
}

void TexturePackerSpriteNode::setDrawable(bool drawable)
{
    if (drawable == m_drawable)
        return;
    m_drawable = drawable;
    // This flag makes the renderer ask isSubtreeBlocked again, so the quad appears or disappears.
    markDirty(DirtySubtreeBlocked);
}
