#pragma once

#include "engine/circularstatemachine.h"
#include "engine/texturepackeratlas.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QSGTexture;
class TexturePackerSpriteMaterial;
class TexturePackerSpriteNode;

// Shows one frame at a time of a sprite sheet: an atlas image described by a
// JSON file with one member per frame. It plays `frameNames` as an animation
// driven by its frame clock and draws the current frame as one textured quad.
// Atlas descriptions are read once per URL and every atlas image becomes one
// texture, shared by all sprites.
class TexturePackerSpriteInternal : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QStringList frameNames READ getFrameNames WRITE setFrameNames NOTIFY frameNamesChanged)
    Q_PROPERTY(QUrl source READ getSource WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariantMap to READ getTo WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(FillModes fillMode READ getFillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(float textureScale READ getTextureScale NOTIFY textureScaleChanged)
    Q_PROPERTY(float frameRate READ getFrameRate WRITE setFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(int loops READ getLoops WRITE setLoops NOTIFY loopsChanged)
    Q_PROPERTY(bool running READ getRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool paused READ getPaused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool reverse READ getReverse WRITE setReverse NOTIFY reverseChanged)
    Q_PROPERTY(int currentFrame READ getCurrentFrame WRITE setCurrentFrame NOTIFY currentFrameChanged)
    Q_PROPERTY(bool interpolate READ getInterpolate WRITE setInterpolate NOTIFY interpolateChanged)

public:
    enum FillModes { Stretch = 0, PreserveAspectFit = 1 };
    Q_ENUM(FillModes)
    enum LoopParameters { Infinite = -1 };
    Q_ENUM(LoopParameters)

    // The frame clock reads a monotonic clock; tests give a clock of their own.
    explicit TexturePackerSpriteInternal(QQuickItem* parent = nullptr, CircularStateMachine::Clock clock = {});
    ~TexturePackerSpriteInternal() override;

    Q_INVOKABLE bool widthExplicitlySet();
    Q_INVOKABLE bool heightExplicitlySet();

public slots:
    QStringList getFrameNames() const { return frameNames; }
    void setFrameNames(const QStringList& names);
    QUrl getSource() const { return source; }
    void setSource(const QUrl& url);
    QString getName() const { return name; }
    void setName(const QString& value);
    QVariantMap getTo() const { return to; }
    void setTo(const QVariantMap& value);
    FillModes getFillMode() const { return fillMode; }
    void setFillMode(FillModes mode);
    float getTextureScale() const { return float(textureScale); }
    float getFrameRate() const { return stateMachine.getStateRate(); }
    void setFrameRate(float rate) { stateMachine.setStateRate(rate); }
    int getLoops() const { return stateMachine.getLoops(); }
    void setLoops(int loops) { stateMachine.setLoops(loops); }
    bool getRunning() const { return stateMachine.getRunning(); }
    void setRunning(bool running) { stateMachine.setRunning(running); }
    bool getPaused() const { return stateMachine.getPaused(); }
    void setPaused(bool paused) { stateMachine.setPaused(paused); }
    bool getReverse() const { return stateMachine.getReverse(); }
    void setReverse(bool reverse) { stateMachine.setReverse(reverse); }
    int getCurrentFrame() const { return stateMachine.getCurrentState(); }
    void setCurrentFrame(int frame) { stateMachine.setCurrentState(frame); }
    bool getInterpolate() const { return interpolate; }
    void setInterpolate(bool value);

    void start() { stateMachine.start(); }
    void stop() { stateMachine.stop(); }
    void restart() { stateMachine.restart(); }
    void pause() { stateMachine.pause(); }
    void resume() { stateMachine.resume(); }
    void advance() { stateMachine.advance(); }
    void clearCache();

    void setWidthScaled(double width);
    void setHeightScaled(double height);
    double getWidthScaled() const { return width() * textureScale; }
    double getHeightScaled() const { return height() * textureScale; }

signals:
    void frameNamesChanged();
    void sourceChanged();
    void nameChanged();
    void toChanged();
    void fillModeChanged();
    void textureScaleChanged();
    void frameRateChanged();
    void loopsChanged();
    void runningChanged();
    void pausedChanged();
    void reverseChanged();
    void currentFrameChanged();
    void interpolateChanged();
    void loopFinished();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    virtual QSGNode* buildNode();
    virtual void updateFrameCoords();

    void reloadImage();

    // The atlas record of `source`, or null when it was not read.
    const AtlasInfo* atlas() const;
    // The frame named at `index` of `frameNames`, or null when the index lies
    // outside the list or the atlas lacks the frame.
    const FrameInfo* frameAt(int index) const;

    TexturePackerSpriteNode* node = nullptr;
    TexturePackerSpriteMaterial* material = nullptr;
    CircularStateMachine stateMachine;
    QStringList frameNames;
    QUrl source;
    // The source resolved against the document that set it.
    QUrl resolvedSource;
    QString name;
    QVariantMap to;
    double textureScale = 1.0;
    FillModes fillMode = Stretch;
    double paintedWidth = 0;
    double paintedHeight = 0;
    bool interpolate = false;
    bool nodeBuilt = false;
    bool dirty = true;
    bool imageReloadPending = false;
    bool discardNode = false;

    static QHash<QUrl, AtlasInfo> s_fileInfo;
    static QHash<QString, QPointer<QSGTexture>> s_textures;

protected slots:
    void updateItemSize();
    void updateVertices();
    void updateSmooth(bool smoothing);
    void currentStateChanged();
    void markDirty();

private slots:
    void onWindowChanged(QQuickWindow* window);

private:
    void readFile();
    void forgetNode();
    void dropNode();
    bool hasDrawableFrame() const;

    // Every live sprite, told when the shared textures go.
    static QSet<TexturePackerSpriteInternal*> s_sprites;
    // Textures of a cleared cache, deleted at the next synchronisation, when
    // no node draws with them any more.
    static QList<QPointer<QSGTexture>> s_retiredTextures;
};
