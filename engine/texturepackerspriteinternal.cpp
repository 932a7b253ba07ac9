/*
 * Draws one TexturePacker sprite frame from an atlas in the Qt Quick scene graph and animates
 * through its frameNames with a CircularStateMachine. Sheets are parsed once per resolved URL into
 * s_fileInfo, and textures are shared per image path in s_textures across every sprite of the
 * process. Setters on the GUI thread only set flags (dirty, imageReloadPending, discardNode) and
 * call update. updatePaintNode then builds the node, reloads the texture, recomputes the quad
 * vertices and texture coordinates, and steps the animation, asking for another frame while it
 * runs. clearCache retires the shared textures, and they are deleted in the next updatePaintNode.
 */
#include "engine/texturepackerspriteinternal.h"

#include "engine/spritegeometry.h"
#include "engine/texturepackerspritematerial.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGTexture>
#include <QtDebug>

// Keyed by resolved URL, so two relative sources that name the same file share one entry.
QHash<QUrl, AtlasInfo> TexturePackerSpriteInternal::s_fileInfo;
// QPointer turns null when sceneGraphInvalidated deletes a texture, and reloadImage then makes it
// again.
QHash<QString, QPointer<QSGTexture>> TexturePackerSpriteInternal::s_textures;
// Every live sprite, so clearCache can make each of them drop its node.
QSet<TexturePackerSpriteInternal*> TexturePackerSpriteInternal::s_sprites;
// Textures are held here from clearCache until the next updatePaintNode, which deletes them once
// the nodes using them are gone.
QList<QPointer<QSGTexture>> TexturePackerSpriteInternal::s_retiredTextures;

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Stores `value` in `field`; whether it changed.
template <typename T>
bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

constexpr int VertexCount = 4;
constexpr int IndexCount = 6;
// The elapsed time is taken modulo a day because QTime only holds a time of day; after 24 hours it
// wraps back to 0.
constexpr qint64 MillisecondsPerDay = 24 * 60 * 60 * 1000;

// The frame clock's time: a monotonic clock read as a time of day. Every running
// sprite reads it on every frame; the wall clock would look up the time zone
// each time.
QTime monotonicTime()
{
    // The first call starts the clock, and every sprite reads the same one.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return QTime::fromMSecsSinceStartOfDay(int(started.elapsed() % MillisecondsPerDay));
}

} // namespace

TexturePackerSpriteInternal::TexturePackerSpriteInternal(QQuickItem* parent, CircularStateMachine::Clock clock)
    : QQuickItem(parent)
    , stateMachine(clock ? std::move(clock) : CircularStateMachine::Clock(&monotonicTime))
{
    setFlag(ItemHasContents, true);
    setObjectName(QStringLiteral("texturePackerSpriteInternal"));
    // A rate of 1 is the starting frame rate, in the same units as the frameRate property that the
    // state machine backs.
    stateMachine.setStateRate(1);
    // Removed in the destructor; clearCache walks this set.
    s_sprites.insert(this);

    connect(this, &QQuickItem::widthChanged, this, &TexturePackerSpriteInternal::markDirty);
    connect(this, &QQuickItem::heightChanged, this, &TexturePackerSpriteInternal::markDirty);
    connect(this, &TexturePackerSpriteInternal::fillModeChanged, this, &TexturePackerSpriteInternal::markDirty);
    connect(this, &QQuickItem::scaleChanged, this, &TexturePackerSpriteInternal::markDirty);
    connect(this, &QQuickItem::smoothChanged, this, &TexturePackerSpriteInternal::updateSmooth);
    connect(this, &QQuickItem::windowChanged, this, &TexturePackerSpriteInternal::onWindowChanged);

    // The clock steps during synchronisation; with a render thread of its own
    // these connections deliver its signals here, on the GUI thread.
    connect(&stateMachine, &CircularStateMachine::stateRateChanged, this, &TexturePackerSpriteInternal::frameRateChanged);
    connect(&stateMachine, &CircularStateMachine::loopsChanged, this, &TexturePackerSpriteInternal::loopsChanged);
    connect(&stateMachine, &CircularStateMachine::loopFinished, this, &TexturePackerSpriteInternal::loopFinished);
    connect(&stateMachine, &CircularStateMachine::reverseChanged, this, &TexturePackerSpriteInternal::reverseChanged);
    connect(&stateMachine, &CircularStateMachine::currentStateChanged, this,
        &TexturePackerSpriteInternal::currentStateChanged);
    // updatePaintNode only schedules the next frame while the animation runs, so resuming needs
    // one update to restart that chain.
    connect(&stateMachine, &CircularStateMachine::pausedChanged, this, [this] {
        if (stateMachine.getRunning() && !stateMachine.getPaused())
            update();
        emit pausedChanged();
    });
    connect(&stateMachine, &CircularStateMachine::runningChanged, this, [this] {
        if (stateMachine.getRunning() && !stateMachine.getPaused())
            update();
        emit runningChanged();
    });
}

TexturePackerSpriteInternal::~TexturePackerSpriteInternal()
{
    s_sprites.remove(this);
}

bool TexturePackerSpriteInternal::widthExplicitlySet()
{
    // widthValid is true once a width has been assigned, not merely derived from the implicit
    // size.
    return widthValid();
}

bool TexturePackerSpriteInternal::heightExplicitlySet()
{
    return heightValid();
}

const AtlasInfo* TexturePackerSpriteInternal::atlas() const
{
    const auto it = s_fileInfo.constFind(resolvedSource);
    // The pointer stays valid only until s_fileInfo is changed again, for example by clearCache or
    // by another sprite's readFile.
    return it == s_fileInfo.constEnd() ? nullptr : &it.value();
}

const FrameInfo* TexturePackerSpriteInternal::frameAt(int index) const
{
    const AtlasInfo* info = atlas();
    // An index past frameNames or a name missing from the atlas both give null, which the callers
    // treat as "nothing to draw".
    if (!info || index < 0 || index >= frameNames.size())
        return nullptr;
    const auto it = info->frames.constFind(frameNames.at(index));
    return it == info->frames.constEnd() ? nullptr : &it.value();
}

void TexturePackerSpriteInternal::readFile()
{
    // A sheet is parsed once per process until clearCache. A file that fails to open or has no
    // "meta" is not stored, so each later setSource tries again.
    if (s_fileInfo.contains(resolvedSource))
        return;
    const QString path = QQmlFile::urlToLocalFileOrQrc(resolvedSource);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Warning: TexturePackerSpriteInternal could not open sprite from file source:"
                             << quoted(path) + QLatin1Char('.');
        return;
    }
    // Invalid JSON gives an empty object, which readMeta rejects.
    const QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
    std::optional<AtlasInfo> info = TexturePackerAtlas::readMeta(document, QFileInfo(path).path());
    if (!info)
        return;
    info->frames = TexturePackerAtlas::readFrames(document);
    s_fileInfo.insert(resolvedSource, *info);
}

void TexturePackerSpriteInternal::setSource(const QUrl& url)
{
    if (url == source)
        return;
    source = url;
    // A relative source lies beside the document that names it, as an Image's does.
    const QQmlContext* context = qmlContext(this);
    // Without a QML context, as in C++ use, the URL is taken as given.
    resolvedSource = context ? context->resolvedUrl(url) : url;
    readFile();
    const AtlasInfo* info = atlas();
    if (!info)
        qWarning().noquote() << "Warning: TexturePackerSpriteInternal could not read"
                             << quoted(source.toString()) + QLatin1Char('.');
    else if (info->frames.isEmpty())
        qWarning().noquote() << "Warning: TexturePackerSpriteInternal could not read the frame information in"
                             << quoted(source.toString()) + QLatin1Char('.');
    // The texture is reloaded at the next updatePaintNode, where the node and window are at hand.
    imageReloadPending = true;
    // A missing atlas gives scale 0, which setWidthScaled and setHeightScaled treat as "no scale".
    const double scale = info ? info->scale : 0.0;
    if (scale != textureScale) {
        textureScale = scale;
        emit textureScaleChanged();
    }
    markDirty();
    emit sourceChanged();
}

void TexturePackerSpriteInternal::setFrameNames(const QStringList& names)
{
    if (names == frameNames)
        return;
    frameNames = names;
    // The state machine cycles through one state per name; an empty list gives zero states.
    stateMachine.setNumStates(int(frameNames.size()));
    const AtlasInfo* info = atlas();
    // The warning runs only against an atlas that has already loaded; names set before the source
    // are not checked.
    if (!frameNames.isEmpty() && info) {
        for (const QString& frameName : frameNames) {
            if (!info->frames.contains(frameName))
                qWarning().noquote() << "Warning: TexturePackerSpriteInternal has no information for the frame"
                                     << quoted(frameName) << "in the current source file"
                                     << quoted(source.toString()) + QLatin1Char('.');
        }
    }
    markDirty();
    emit frameNamesChanged();
}

void TexturePackerSpriteInternal::setName(const QString& value)
{
    // Each simple setter emits only when assign reports a change.
    if (assign(name, value))
        emit nameChanged();
}

void TexturePackerSpriteInternal::setTo(const QVariantMap& value)
{
    if (assign(to, value))
        emit toChanged();
}

void TexturePackerSpriteInternal::setFillMode(FillModes mode)
{
    if (assign(fillMode, mode))
        emit fillModeChanged();
}

void TexturePackerSpriteInternal::setInterpolate(bool value)
{
    if (assign(interpolate, value))
        emit interpolateChanged();
}

void TexturePackerSpriteInternal::setWidthScaled(double width)
{
    // Without an atlas there is no scale to divide by.
    if (textureScale != 0)
        setWidth(width / textureScale);
}

void TexturePackerSpriteInternal::setHeightScaled(double height)
{
    if (textureScale != 0)
        setHeight(height / textureScale);
}

void TexturePackerSpriteInternal::currentStateChanged()
{
    markDirty();
    emit currentFrameChanged();
}

void TexturePackerSpriteInternal::markDirty()
{
    dirty = true;
    // interpolate only holds back the repaint when there is more than one frame; a single frame,
    // or no atlas at all, still repaints.
    if (interpolate) {
        // While blending, a running sprite repaints on every frame anyway.
        const AtlasInfo* info = atlas();
        if (!info || info->frames.size() != 1)
            return;
    }
    update();
}

void TexturePackerSpriteInternal::updateItemSize()
{
    if (!atlas() || frameNames.isEmpty())
        return;
    // The implicit size follows the current frame's untrimmed source, so it may change from frame
    // to frame.
    const FrameInfo* frame = frameAt(stateMachine.getCurrentState());
    const QSize sourceSize = frame ? frame->sourceSize : QSize(-1, -1);
    setImplicitWidth(sourceSize.width() * textureScale);
    // A 200×100 source in a "+hd" folder (scale 0.5) gives an implicit size of 100×50.
    setImplicitHeight(sourceSize.height() * textureScale);
    // Other fill modes keep paintedWidth and paintedHeight from the last fit.
    if (fillMode != PreserveAspectFit)
        return;
    const bool widthSet = widthExplicitlySet();
    const bool heightSet = heightExplicitlySet();
    const QSizeF implicit(implicitWidth(), implicitHeight());
    const QSizeF available(widthSet ? width() : implicit.width(), heightSet ? height() : implicit.height());
    const QSizeF painted = SpriteGeometry::fitSize(implicit, available);
    paintedWidth = painted.width();
    paintedHeight = painted.height();
    // When only the height is set, the implicit width shrinks to the fitted width so that layouts
    // size the item to what is drawn; the reverse holds when only the width is set.
    setImplicitWidth(heightSet && !widthSet ? paintedWidth : implicit.width());
    setImplicitHeight(widthSet && !heightSet ? paintedHeight : implicit.height());
}

void TexturePackerSpriteInternal::onWindowChanged(QQuickWindow* window)
{
    if (window)
        return;
    // The scene graph deletes the node of an item that left its window.
    forgetNode();
}

void TexturePackerSpriteInternal::forgetNode()
{
    // The node is not deleted here; only the pointers are dropped, so the next updatePaintNode
    // builds a fresh node and reloads the texture.
    node = nullptr;
    material = nullptr;
    dirty = true;
    imageReloadPending = true;
}

void TexturePackerSpriteInternal::clearCache()
{
    for (const QPointer<QSGTexture>& texture : qAsConst(s_textures)) {
        // Only live textures are retired; any already deleted on invalidation are null and
        // skipped.
        if (texture)
            s_retiredTextures.append(texture);
    }
    s_textures.clear();
    s_fileInfo.clear();
    // The textures are shared: every sprite drops its node before they go.
    for (TexturePackerSpriteInternal* sprite : qAsConst(s_sprites)) {
        // The flag makes the next updatePaintNode of each sprite return no node, with no texture
        // left in use.
        sprite->discardNode = true;
        sprite->update();
    }
}

void TexturePackerSpriteInternal::updateSmooth(bool smoothing)
{
    // Filtering is set on the shared texture, so it also changes other sprites drawn from the same
    // image.
    if (material && material->texture)
        material->texture->setFiltering(smoothing ? QSGTexture::Linear : QSGTexture::Nearest);
}

void TexturePackerSpriteInternal::dropNode()
{
    // The material's texture is detached before the node goes, so the shared texture is left to
    // s_textures and the retired list.
    if (material)
        material->texture = nullptr;
    delete node;
    node = nullptr;
    material = nullptr;
    discardNode = false;
    dirty = true;
}

QSGNode* TexturePackerSpriteInternal::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // The scene graph deleted the node itself (its resources were released).
    if (!oldNode && node)
        forgetNode();
    const bool discarded = discardNode;
    if (discarded)
        dropNode();
    // Deleting the retired textures after dropNode ensures that none is still referenced by this
    // sprite's material.
    for (const QPointer<QSGTexture>& texture : qAsConst(s_retiredTextures))
        delete texture.data();
    s_retiredTextures.clear();
    if (discarded)
        return nullptr;

    if (!node) {
        // buildNode also loads the texture and sizes the quad, so a new node starts out drawable.
        node = static_cast<TexturePackerSpriteNode*>(buildNode());
        if (!node) {
            qWarning() << "Warning: TexturePackerSpriteInternal could not create its render node.";
            return nullptr;
        }
    }
    if (imageReloadPending)
        reloadImage();
    // Only a change of the item, the frame or the texture changes what is drawn.
    if (dirty) {
        updateItemSize();
        updateVertices();
        // Without a texture, a sized atlas or a valid current frame, the node is kept but not
        // drawn.
        node->setDrawable(hasDrawableFrame());
    }
    // While blending, the progress value changes every frame, so the coordinates are rewritten
    // even if nothing else changed.
    if (dirty || interpolate) {
        updateFrameCoords();
        dirty = false;
    }
    if (stateMachine.getRunning() && !stateMachine.getPaused()) {
        // The state machine is stepped after the coordinates are written, so its change shows in
        // the next frame; update keeps a frame coming for as long as the animation runs.
        stateMachine.updateState();
        update();
    }
    return node;
}

QSGNode* TexturePackerSpriteInternal::buildNode()
{
    const AtlasInfo* info = atlas();
    // A missing image, including one refused for leaving its folder, leaves the sprite without a
    // node.
    if (source.isEmpty() || !info || info->image.isEmpty())
        return nullptr;
    material = new TexturePackerSpriteMaterial;
    auto* geometry = new QSGGeometry(TexturePackerSpriteMaterial::AnimatedSprite_AttributeSet, VertexCount,
        IndexCount, QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::fill_n(static_cast<TexturePackerSpriteMaterial::Vertex*>(geometry->vertexData()), VertexCount,
        TexturePackerSpriteMaterial::Vertex { 0, 0, 0, 0, 0, 0, 0 });
    // Two triangles over the corners in the order top-left, top-right, bottom-left, bottom-right:
    // 0-1-2 and 1-3-2.
    const quint16 indices[IndexCount] = { 0, 1, 2, 1, 3, 2 };
    std::copy_n(indices, IndexCount, geometry->indexDataAsUShort());
    node = new TexturePackerSpriteNode(geometry, material);
    reloadImage();
    updateItemSize();
    // nodeBuilt is still false here, so this first pass covers the whole item; later passes use
    // the trimmed frame.
    updateVertices();
    nodeBuilt = true;
    return node;
}

void TexturePackerSpriteInternal::reloadImage()
{
    const AtlasInfo* info = atlas();
    if (source.isEmpty() || !info || info->image.isEmpty())
        return;
    const QString& path = info->image;
    // A null QPointer, a texture deleted on invalidation, reads as no texture and is made again.
    QSGTexture* texture = s_textures.value(path);
    // A texture goes with the scene graph of the window that made it; the next
    // sprite makes it again.
    if (!texture) {
        const QImage image(path);
        if (image.isNull()) {
            qWarning().noquote() << "Warning: TexturePackerSprite could not load the image" << quoted(path)
                                 << "specified in" << quoted(source.toString()) + QLatin1Char('.');
        } else if (material && window()) {
            texture = window()->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel);
            // The texture is tied to its window's scene graph: invalidating the graph deletes it,
            // and the QPointer in s_textures turns null.
            connect(window(), &QQuickWindow::sceneGraphInvalidated, texture, [texture] { delete texture; },
                Qt::DirectConnection);
            s_textures.insert(path, texture);
        }
    }
    if (material && material->texture != texture) {
        // Another texture draws in another batch, at other texture coordinates.
        material->texture = texture;
        node->markDirty(QSGNode::DirtyMaterial);
        dirty = true;
    }
    updateSmooth(smooth());
    // A new texture restarts a running animation from its first frame.
    if (stateMachine.getRunning())
        stateMachine.restart();
    imageReloadPending = false;
}

void TexturePackerSpriteInternal::updateVertices()
{
    if (!node || frameNames.isEmpty())
        return;
    double w = width() * textureScale;
    double h = height() * textureScale;
    // When no size was assigned, the implicit size is already in atlas units and is used as it is.
    if (!widthExplicitlySet() && implicitWidth() != 0)
        w = implicitWidth();
    if (!heightExplicitlySet() && implicitHeight() != 0)
        h = implicitHeight();
    // For PreserveAspectFit, example: a painted size of 80×40 at scale 0.5 gives a 40×20 quad.
    if (fillMode == PreserveAspectFit) {
        w = paintedWidth * textureScale;
        h = paintedHeight * textureScale;
    }
    QRectF quad(0, 0, width() * textureScale, height() * textureScale);
    if (nodeBuilt) {
        const FrameInfo* frame = frameAt(stateMachine.getCurrentState());
        // trimmedQuad places the trimmed frame inside the untrimmed sprite at size w×h; a missing
        // frame gives an empty quad.
        quad = frame ? SpriteGeometry::trimmedQuad(frame->sourceSize, frame->spriteSourceSize, int(w), int(h))
                     : QRectF();
    }
    const QPointF corners[VertexCount] = { quad.topLeft(), quad.topRight(), quad.bottomLeft(), quad.bottomRight() };
    auto* vertices = static_cast<TexturePackerSpriteMaterial::Vertex*>(node->geometry()->vertexData());
    bool changed = false;
    for (int i = 0; i < VertexCount; ++i) {
        const float x = float(corners[i].x());
        const float y = float(corners[i].y());
        // The geometry is only marked dirty when a corner really moved, so an unchanged frame
        // uploads nothing.
        if (vertices[i].x != x || vertices[i].y != y) {
            vertices[i].x = x;
            vertices[i].y = y;
            changed = true;
        }
    }
    if (changed)
        node->markDirty(QSGNode::DirtyGeometry);
}

void TexturePackerSpriteInternal::updateFrameCoords()
{
    if (!node || !nodeBuilt || frameNames.isEmpty())
        return;
    const AtlasInfo* info = atlas();
    if (!info)
        return;
    const FrameInfo* frame = frameAt(stateMachine.getCurrentState());
    // For a rotated frame, cornerTextureCoords is told to turn the corners back.
    const bool rotated = frame && frame->rotated;
    const std::optional<SpriteGeometry::FrameTexture> current =
        SpriteGeometry::frameInTexture(info->size, frame ? frame->frame : QRect(), rotated);
    // An atlas without size has no texture coordinates: the node is not drawn.
    if (!current)
        return;
    const std::array<QPointF, 4> corners =
        SpriteGeometry::cornerTextureCoords(SpriteGeometry::sampledRect(*current, info->size), rotated);
    QPointF toNext;
    float progress = 0;
    if (interpolate) {
        const FrameInfo* next = frameAt(stateMachine.getNextState());
        // toNext is the shift from this frame's texture position to the next frame's, so each
        // corner's next coordinate is the same corner moved by it.
        toNext = SpriteGeometry::frameInTexture(info->size, next ? next->frame : QRect(), false)->offset - current->offset;
        // The progress through the current frame lets the material blend the two frames.
        progress = stateMachine.getCurrentProgress();
    }
    // Frame coordinates are of the whole image; the texture may be a part of a larger one.
    const QRectF whole = material->texture ? material->texture->normalizedTextureSubRect() : QRectF(0, 0, 1, 1);
    const auto inTexture = [&whole](const QPointF& point) {
        // A sub-rect of (0.5, 0, 0.5, 0.5) maps the point (0.2, 0.4) to (0.6, 0.2).
        return QPointF(whole.x() + point.x() * whole.width(), whole.y() + point.y() * whole.height());
    };
    auto* vertices = static_cast<TexturePackerSpriteMaterial::Vertex*>(node->geometry()->vertexData());
    bool changed = false;
    for (int i = 0; i < VertexCount; ++i) {
        const QPointF at = inTexture(corners[i]);
        const QPointF next = inTexture(corners[i] + toNext);
        TexturePackerSpriteMaterial::Vertex& vertex = vertices[i];
        const TexturePackerSpriteMaterial::Vertex updated { vertex.x, vertex.y, float(at.x()), float(at.y()),
            float(next.x()), float(next.y()), progress };
        // memcmp compares every vertex field, position included, in one step.
        if (std::memcmp(&vertex, &updated, sizeof vertex) != 0) {
            vertex = updated;
            changed = true;
        }
    }
    if (changed)
        node->markDirty(QSGNode::DirtyGeometry);
}

bool TexturePackerSpriteInternal::hasDrawableFrame() const
{
    const AtlasInfo* info = atlas();
    // A zero-sized atlas has no texture coordinates (see updateFrameCoords), so it is never drawn.
    return material && material->texture && info && info->size.width() > 0 && info->size.height() > 0
        && frameAt(stateMachine.getCurrentState());
}
