/*
 * Declares ParticleItem and three macros that stamp out its settings. DAXUM_PARTICLE_SETTING gives
 * a getter, a setter that writes only through assignSetting, and a change signal.
 * DAXUM_PARTICLE_INTEGER does the same for a real stored as an int. DAXUM_PARTICLE_ALPHA exposes
 * one colour's alpha and writes it by passing a changed copy of that colour to the colour's
 * setter. assignSetting calls isSetAllowed, whose m_setByUser map decides, while m_loadingFromFile
 * is set, which file values are refused. maxParticles and particleLifespan are written by hand
 * because each also recomputes emissionRate.
 */
#pragma once

#include <QColor>
#include <QMap>
#include <QPointF>
#include <QQuickItem>
#include <QUrl>

class System;

// A stored emitter setting: a property with its getter, a setter through the
// precedence gate, and its change signal.
#define DAXUM_PARTICLE_SETTING(Type, name, Setter)                                   \
    Q_PROPERTY(Type name READ name WRITE Setter NOTIFY name##Changed)               \
public:                                                                              \
    Type name() const { return m_##name; }                                           \
    void Setter(const Type& value)                                                   \
    {                                                                                \
        if (assignSetting(QStringLiteral(#name), m_##name, value))                   \
            emit name##Changed();                                                    \
    }                                                                                \
    Q_SIGNAL void name##Changed();                                                   \
                                                                                     \
private:                                                                             \
    Type m_##name {};

// The alpha channel (0 to 1) of a colour setting; writing it writes the colour.
#define DAXUM_PARTICLE_ALPHA(name, Setter, color, setColor)                          \
    Q_PROPERTY(qreal name READ name WRITE Setter NOTIFY name##Changed)              \
public:                                                                              \
    qreal name() const { return m_##color.alphaF(); }                                \
    void Setter(qreal alpha)                                                         \
    {                                                                                \
        QColor changed = m_##color;                                                  \
        changed.setAlphaF(float(alpha));                                             \
        setColor(changed);                                                           \
        emit name##Changed();                                                        \
    }                                                                                \
    Q_SIGNAL void name##Changed();                                                   \
                                                                                     \
private:

// A real setting stored as an integer: a written real is truncated toward zero.
#define DAXUM_PARTICLE_INTEGER(name, Setter)                                         \
    Q_PROPERTY(qreal name READ name WRITE Setter NOTIFY name##Changed)              \
public:                                                                              \
    qreal name() const { return m_##name; }                                          \
    void Setter(qreal value)                                                         \
    {                                                                                \
        if (assignSetting(QStringLiteral(#name), m_##name, int(value)))              \
            emit name##Changed();                                                    \
    }                                                                                \
    Q_SIGNAL void name##Changed();                                                   \
                                                                                     \
private:                                                                             \
    int m_##name = 0;

// The settings of one particle emitter and its running state. It simulates and
// draws nothing: the game framework's effect feeds these settings into Qt Quick
// Particles. Settings come from QML and from a particle file (`fileName`); every
// setting set from outside while no file is applied wins over the file.
class ParticleItem : public QQuickItem
{
    Q_OBJECT

    DAXUM_PARTICLE_SETTING(QPointF, gravity, setGravity)
    DAXUM_PARTICLE_SETTING(qreal, speed, setSpeed)
    DAXUM_PARTICLE_SETTING(qreal, speedVariance, setSpeedVariance)
    DAXUM_PARTICLE_SETTING(qreal, radialAcceleration, setRadialAcceleration)
    DAXUM_PARTICLE_SETTING(qreal, radialAccelVariance, setRadialAccelVariance)
    DAXUM_PARTICLE_SETTING(qreal, tangentialAcceleration, setTangentialAcceleration)
    DAXUM_PARTICLE_SETTING(qreal, tangentialAccelVariance, setTangentialAccelVariance)
    DAXUM_PARTICLE_SETTING(qreal, rotatePerSecond, setRotatePerSecond)
    DAXUM_PARTICLE_SETTING(qreal, rotatePerSecondVariance, setRotatePerSecondVariance)
    DAXUM_PARTICLE_SETTING(qreal, minRadius, setMinRadius)
    DAXUM_PARTICLE_SETTING(qreal, minRadiusVariance, setMinRadiusVariance)
    DAXUM_PARTICLE_SETTING(qreal, maxRadius, setMaxRadius)
    DAXUM_PARTICLE_SETTING(qreal, maxRadiusVariance, setMaxRadiusVariance)
    DAXUM_PARTICLE_SETTING(qreal, emissionRate, setEmissionRate)
    Q_PROPERTY(qreal maxParticles READ maxParticles WRITE setMaxParticles NOTIFY maxParticlesChanged)
    Q_PROPERTY(qreal particleLifespan READ particleLifespan WRITE setParticleLifespan NOTIFY particleLifespanChanged)
    DAXUM_PARTICLE_SETTING(qreal, particleLifespanVariance, setParticleLifespanVariance)
    DAXUM_PARTICLE_SETTING(qreal, duration, setDuration)
    DAXUM_PARTICLE_INTEGER(blendFuncSource, setBlendFuncSource)
    DAXUM_PARTICLE_INTEGER(blendFuncDestination, setBlendFuncDestination)
    DAXUM_PARTICLE_SETTING(QColor, startColor, setStartColor)
    DAXUM_PARTICLE_SETTING(QColor, startColorVariance, setStartColorVariance)
    DAXUM_PARTICLE_SETTING(QColor, finishColor, setFinishColor)
    DAXUM_PARTICLE_SETTING(QColor, finishColorVariance, setFinishColorVariance)
    DAXUM_PARTICLE_ALPHA(startColorAlpha, setStartColorAlpha, startColor, setStartColor)
    DAXUM_PARTICLE_ALPHA(startColorVarianceAlpha, setStartColorVarianceAlpha, startColorVariance, setStartColorVariance)
    DAXUM_PARTICLE_ALPHA(finishColorAlpha, setFinishColorAlpha, finishColor, setFinishColor)
    DAXUM_PARTICLE_ALPHA(finishColorVarianceAlpha, setFinishColorVarianceAlpha, finishColorVariance, setFinishColorVariance)
    DAXUM_PARTICLE_SETTING(qreal, startParticleSize, setStartParticleSize)
    DAXUM_PARTICLE_SETTING(qreal, startParticleSizeVariance, setStartParticleSizeVariance)
    DAXUM_PARTICLE_SETTING(qreal, finishParticleSize, setFinishParticleSize)
    DAXUM_PARTICLE_SETTING(qreal, finishParticleSizeVariance, setFinishParticleSizeVariance)
    DAXUM_PARTICLE_SETTING(QPointF, sourcePositionVariance, setSourcePositionVariance)
    DAXUM_PARTICLE_SETTING(qreal, angle, setAngle)
    DAXUM_PARTICLE_SETTING(qreal, angleVariance, setAngleVariance)
    DAXUM_PARTICLE_SETTING(qreal, rotationStart, setRotationStart)
    DAXUM_PARTICLE_SETTING(qreal, rotationStartVariance, setRotationStartVariance)
    DAXUM_PARTICLE_SETTING(qreal, rotationEnd, setRotationEnd)
    DAXUM_PARTICLE_SETTING(qreal, rotationEndVariance, setRotationEndVariance)
    DAXUM_PARTICLE_SETTING(QUrl, textureFileName, setTextureFileName)
    DAXUM_PARTICLE_SETTING(int, positionType, setPositionType)
    DAXUM_PARTICLE_SETTING(int, emitterType, setEmitterType)
    Q_PROPERTY(QUrl fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(bool autoStart READ autoStart WRITE setAutoStart NOTIFY autoStartChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    // positionType and emitterType are plain ints, so these enums give QML names for values but do
    // not restrict what can be stored.
    enum PositionType { Free = 0, Relative = 1, Grouped = 2 };
    // Q_ENUM registers the enum with the meta-object, so QML can write ParticleItem.Relative and
    // debug output shows the name.
    Q_ENUM(PositionType)
    enum EmitterType { Gravity = 0, Radius = 1 };
    Q_ENUM(EmitterType)
    enum Duration { Infinite = 0 };
    // Gives QML a name for a duration of 0.
    Q_ENUM(Duration)
    enum BlendFunction {
        GL_ZERO = 0,
        GL_ONE = 1,
        GL_SRC_COLOR = 768,
        GL_ONE_MINUS_SRC_COLOR = 769,
        GL_SRC_ALPHA = 770,
        GL_ONE_MINUS_SRC_ALPHA = 771,
        GL_DST_ALPHA = 772,
        GL_ONE_MINUS_DST_ALPHA = 773,
        GL_DST_COLOR = 774,
        GL_ONE_MINUS_DST_COLOR = 775,
        GL_SRC_ALPHA_SATURATE = 776
    };
    Q_ENUM(BlendFunction)

    explicit ParticleItem(QQuickItem* parent = nullptr);

    // Exposed as qreal but stored as int: the setter truncates, and the getter returns the
    // truncated value.
    qreal maxParticles() const { return m_maxParticles; }
    void setMaxParticles(qreal value);
    // A lifespan of 0, the default, leaves emissionRate underived.
    qreal particleLifespan() const { return m_particleLifespan; }
    void setParticleLifespan(qreal value);
    QUrl fileName() const { return m_fileName; }
    void setFileName(const QUrl& fileName);
    // Read only in componentComplete; changing it afterwards neither starts nor stops anything.
    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool autoStart);
    bool running() const { return m_running; }
    // Only stores the state and signals it.
    void setRunning(bool running);

    // The precedence gate: records `name` as set by the user outside file
    // application; during it, refuses what the user has set.
    bool isSetAllowed(const QString& name);
    // Can be called again to reapply the file, which leaves user-set settings untouched. It does
    // nothing while m_system is null.
    void createParticlesFromFile();

    // Looks up the system object, applies a pending file and then honours autoStart, in that
    // order.
    void componentComplete() override;

public slots:
    void start();
    void stop();
    // Stops running and asks the object for stopEmitter by name.
    void stopLivingParticles();
    // Requires the system object and a non-empty URL.
    void saveAsPList(QUrl file);
    // Records x and y as user-set when they change. It updates only the gate, never the item's
    // geometry.
    virtual void geometryChanged(QRectF newGeometry, QRectF oldGeometry);

signals:
    void maxParticlesChanged();
    void particleLifespanChanged();
    void fileNameChanged();
    void autoStartChanged();
    // The only change signal here that carries the new value.
    void runningChanged(bool running);

protected:
    // Records rotation changes for the gate, then lets the base class handle every change.
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // A single T is deduced from both the member and the value, so callers must pass the exact
    // member type; this is why the integer setters cast with int(value). It returns true only when
    // the write is allowed and the value differs, and callers emit only then.
    template<typename T>
    bool assignSetting(const QString& name, T& member, const T& value)
    {
        // The gate runs before the equality check, so an equal write from QML still records the
        // name. For example, setting speed to its current 0 later makes a file's speed be refused.
        if (!isSetAllowed(name) || member == value)
            return false;
        member = value;
        return true;
    }

    void updateEmissionRate();
    void applySetting(const QString& key, const QVariant& value);
    void applyTexture(const QString& path);
    QString propertyList() const;

    // Stored truncated; divided by m_particleLifespan to derive emissionRate.
    int m_maxParticles = 0;
    // While this is 0, the division gives a non-finite rate and emissionRate is left alone.
    qreal m_particleLifespan = 0;
    QUrl m_fileName;
    bool m_autoStart = false;
    bool m_running = false;
    // True only while createParticlesFromFile applies a file. It switches isSetAllowed from
    // recording names to refusing them.
    bool m_loadingFromFile = false;
    // Holds the names set outside file loading. Only isSetAllowed adds entries, always with true,
    // and nothing in this class removes them.
    QMap<QString, bool> m_setByUser;
    // Found in componentComplete from the root context's `system` property. It is needed for
    // loading, for parsing gravity and sourcePositionVariance, and for saving.
    System* m_system = nullptr;
};
