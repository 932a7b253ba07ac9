/*
 * Holds a particle emitter's settings, loads them from a JSON particle file and writes them out as
 * an XML property list. Every write through assignSetting passes isSetAllowed: outside file
 * loading it records the setting's name as user-set. createParticlesFromFile raises
 * m_loadingFromFile while it feeds the file's entries through applySetting, so the gate then
 * refuses those names and values given from QML survive a reload. Loading needs the `system`
 * object found in componentComplete, so a file name given earlier is only applied there.
 * propertyList serialises the stored values for saveAsPList.
 */
#include "engine/particleitem.h"

#include "runtime/mipsofileutils.h"
#include "runtime/system.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>

ParticleItem::ParticleItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    // These defaults are set straight on the members rather than through the setters, so they are
    // not recorded as user-set and a file can still replace them; the four colours start as
    // transparent black.
    m_blendFuncSource = GL_ONE;
    m_blendFuncDestination = GL_ONE_MINUS_SRC_ALPHA;
    m_startColor = m_startColorVariance = m_finishColor = m_finishColorVariance = QColor(0, 0, 0, 0);
}

// Outside file loading it records the name and allows the write; during loading it allows only
// names never recorded. Example: QML sets speed to 50, which records "speed"; a file later giving
// speed 80 is refused and speed stays 50. Recording a name twice keeps one entry.
bool ParticleItem::isSetAllowed(const QString& name)
{
    if (!m_loadingFromFile) {
        m_setByUser.insert(name, true);
        return true;
    }
    return !m_setByUser.value(name, false);
}

void ParticleItem::setMaxParticles(qreal value)
{
    // int(value) truncates toward zero (12.9 becomes 12) and gives assignSetting an int to match
    // the member's type. A refused or unchanged value emits nothing and leaves the emission rate
    // as it is.
    if (!assignSetting(QStringLiteral("maxParticles"), m_maxParticles, int(value)))
        return;
    emit maxParticlesChanged();
    updateEmissionRate();
}

void ParticleItem::setParticleLifespan(qreal value)
{
    if (!assignSetting(QStringLiteral("particleLifespan"), m_particleLifespan, value))
        return;
    emit particleLifespanChanged();
    updateEmissionRate();
}

void ParticleItem::updateEmissionRate()
{
    // Without a lifespan there is no rate to derive: the rate stays as it is and
    // stays open to a file that brings the lifespan.
    const qreal rate = qreal(m_maxParticles) / m_particleLifespan;
    // Example: 500 particles over a 2 s lifespan give a rate of 250. The rate is written through
    // setEmissionRate and so through the same gate: outside file loading this records emissionRate
    // as user-set, and during loading a user-set emissionRate keeps its value.
    if (std::isfinite(rate))
        setEmissionRate(rate);
}

void ParticleItem::setFileName(const QUrl& fileName)
{
    // An equal URL neither reloads nor signals. The file is applied before fileNameChanged, so
    // handlers already see the loaded settings. Before componentComplete the load returns at once,
    // because m_system is still null.
    if (m_fileName == fileName)
        return;
    m_fileName = fileName;
    createParticlesFromFile();
    emit fileNameChanged();
}

void ParticleItem::setAutoStart(bool autoStart)
{
    if (m_autoStart == autoStart)
        return;
    m_autoStart = autoStart;
    emit autoStartChanged();
}

void ParticleItem::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(m_running);
}

void ParticleItem::start() { setRunning(true); }

void ParticleItem::stop() { setRunning(false); }

void ParticleItem::stopLivingParticles()
{
    stop();
    // Stops first, then calls stopEmitter by name through the meta-object system, so the call
    // resolves at run time on the object's actual type rather than on anything declared in
    // ParticleItem.
    QMetaObject::invokeMethod(this, "stopEmitter");
}

void ParticleItem::componentComplete()
{
    QQuickItem::componentComplete();
    const QQmlContext* context = qmlContext(this);
    const QQmlEngine* engine = context ? context->engine() : nullptr;
    // This is the root context's `system` property. A missing context, engine or property leaves
    // m_system null, which disables file loading and saving.
    m_system = engine ? engine->rootContext()->contextProperty(QStringLiteral("system")).value<System*>() : nullptr;
    if (!m_system)
        qWarning("[ParticleItem] WARNING: System Context Property was not found!");
    else if (!m_fileName.isEmpty())
        createParticlesFromFile();
    // A file name set while the item was being created was skipped by setFileName and is applied
    // just above. autoStart is honoured only after that load, so the emitter starts with the
    // file's settings.
    if (m_autoStart)
        setRunning(true);
}

void ParticleItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    // A rotation change outside file loading records "rotation", which later makes a file's
    // rotation or angle entry be refused.
    if (change == ItemRotationHasChanged)
        isSetAllowed(QStringLiteral("rotation"));
    QQuickItem::itemChange(change, value);
}

void ParticleItem::geometryChanged(QRectF newGeometry, QRectF oldGeometry)
{
    // During loading, a refused x ends the call before y is looked at. Outside loading, each
    // changed coordinate is recorded, so a position set from QML outlives a file's x and y.
    if (newGeometry.x() != oldGeometry.x() && !isSetAllowed(QStringLiteral("x")))
        return;
    if (newGeometry.y() != oldGeometry.y())
        isSetAllowed(QStringLiteral("y"));
}

void ParticleItem::createParticlesFromFile()
{
    if (!m_system)
        return;
    const QString file = m_fileName.toString();
    // A read or parse failure, a document that is not an object, and an empty object all yield an
    // empty map and the warning below.
    const QJsonDocument document = QJsonDocument::fromJson(MipsoFileUtils::readFile(file).toUtf8());
    const QVariantMap top = document.object().toVariantMap();
    if (top.isEmpty()) {
        qWarning().noquote() << "[ParticleItem] WARNING: No particle settings could be read from" << file;
        return;
    }
    // Only the first top-level entry counts. A QVariantMap is ordered by key, so with several
    // entries it is the alphabetically first one. A value that is not an object gives an empty
    // map, and nothing is applied.
    const QVariantMap settings = top.first().toMap();
    // The flag is raised only around the loop, so the setters reached from applySetting see file
    // loading. Entries apply in key order, so maxParticles comes before particleLifespan and each
    // recomputes the emission rate.
    m_loadingFromFile = true;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        applySetting(it.key(), it.value());
    m_loadingFromFile = false;
}

// Keys with a special shape are handled by name. Any other key goes to the declared property of
// that name through its setter, so the user-set gate and the change signal apply as for a write
// from QML.
void ParticleItem::applySetting(const QString& key, const QVariant& value)
{
    if (key == QLatin1String("textureFileName")) {
        applyTexture(value.toString());
    } else if (key == QLatin1String("gravity")) {
        setGravity(m_system->pointFFromString(value.toString()));
    } else if (key == QLatin1String("sourcePositionVariance")) {
        setSourcePositionVariance(m_system->pointFFromString(value.toString()));
    } else if (key == QLatin1String("rotation") || key == QLatin1String("angle")) {
        // Either name sets angle. The entry is refused if the user set either rotation or angle,
        // and a value that cannot become a double is ignored.
        if (isSetAllowed(QStringLiteral("rotation")) && isSetAllowed(QStringLiteral("angle")) && value.canConvert<double>())
            setAngle(value.toDouble());
    } else if (key == QLatin1String("x") || key == QLatin1String("y")) {
        bool isNumber = false;
        // A value that does not read as a number, such as "left", leaves the coordinate unchanged.
        const qreal coordinate = value.toReal(&isNumber);
        if (isNumber && isSetAllowed(key))
            key == QLatin1String("x") ? setX(coordinate) : setY(coordinate);
    } else if (key == QLatin1String("fileName")) {
        // A file naming another file (or itself) would be applied from within this one.
        qWarning("[ParticleItem] WARNING: fileName in a particle file is ignored");
    } else {
        const int index = metaObject()->indexOfProperty(key.toUtf8().constData());
        // A key with no declared property becomes a dynamic property of this object, with no
        // conversion and no gate.
        if (index < 0) {
            QObject::setProperty(key.toUtf8().constData(), value);
            return;
        }
        const QMetaProperty property = metaObject()->property(index);
        QVariant converted = value;
        // A value that cannot convert to the property's type is dropped rather than written as a
        // default.
        if (!converted.convert(property.metaType()))
            return;
        // A colour that converts but is invalid is dropped as well, so the colour keeps its value.
        if (property.metaType() == QMetaType::fromType<QColor>() && !converted.value<QColor>().isValid())
            return;
        property.write(this, converted);
    }
}

void ParticleItem::applyTexture(const QString& path)
{
    // The texture path is first resolved beside the particle file and used if a file exists there;
    // otherwise it is resolved from this item.
    const QUrl besideFile = MipsoFileUtils::getPathUrl(path, m_fileName);
    if (MipsoFileUtils::existsFile(MipsoFileUtils::stripSchemeFromUrl(besideFile)))
        setTextureFileName(besideFile);
    else
        setTextureFileName(MipsoFileUtils::getPathUrl(path, this));
}

namespace {

QString realText(double value)
{
    // %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5" and 1234567 gives
    // "1.23457e+06".
    return QString::asprintf("%g", value);
}

// One key and its value element of a property list.
QString entry(const char* key, const char* element, const QString& text)
{
    // entry("speed", "real", "50") gives "<key>speed</key>\n<real>50</real>\n". The key and the
    // text are inserted exactly as given.
    return QStringLiteral("<key>%1</key>\n<%2>%3</%2>\n").arg(QLatin1String(key), QLatin1String(element), text);
}

QString realEntry(const char* key, double value)
{
    return entry(key, "real", realText(value));
}

QString colorEntries(const char* stem, const QColor& color)
{
    const QString name = QLatin1String(stem);
    // Each channel is written as a real between 0 and 1 under the stem plus the channel name, such
    // as startColorRed. The channels come in alphabetical order, matching the key order of the
    // whole list.
    const auto channel = [&](const char* suffix, float value) {
        return entry((name + QLatin1String(suffix)).toLatin1().constData(), "real", realText(double(value)));
    };
    return channel("Alpha", color.alphaF()) + channel("Blue", color.blueF()) + channel("Green", color.greenF())
        + channel("Red", color.redF());
}

QString escapedXml(QString text)
{
    // & is replaced first so that the & of the entities added afterwards is not escaped again:
    // "a<b&c" becomes "a&lt;b&amp;c".
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

} // namespace

void ParticleItem::saveAsPList(QUrl file)
{
    // Nothing is written without a found system object or a target URL. The URL's string form is
    // passed on as the path.
    if (!m_system || file.isEmpty())
        return;
    MipsoFileUtils::writeFile(file.toString(), propertyList());
}

QString ParticleItem::propertyList() const
{
    // Only the texture's name after the last '/' is stored: "qrc:/fx/spark.png" gives "spark.png".
    // A path without '/' is kept whole, because lastIndexOf returns -1 and mid(0) takes
    // everything.
    const QString texture = m_textureFileName.toString();
    QString list = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "<dict>\n");
    // Keys follow alphabetical order. Integer settings are written with QString::number and reals
    // with %g. The source position is the item's own x and y.
    list += realEntry("angle", m_angle) + realEntry("angleVariance", m_angleVariance)
        + entry("blendFuncDestination", "integer", QString::number(m_blendFuncDestination))
        + entry("blendFuncSource", "integer", QString::number(m_blendFuncSource))
        + realEntry("duration", m_duration)
        + entry("emitterType", "real", QString::number(m_emitterType))
        + colorEntries("finishColor", m_finishColor) + colorEntries("finishColorVariance", m_finishColorVariance)
        + realEntry("finishParticleSize", m_finishParticleSize)
        + realEntry("finishParticleSizeVariance", m_finishParticleSizeVariance)
        + realEntry("gravityx", m_gravity.x()) + realEntry("gravityy", m_gravity.y())
        + entry("maxParticles", "real", QString::number(m_maxParticles))
        + realEntry("maxRadius", m_maxRadius) + realEntry("maxRadiusVariance", m_maxRadiusVariance)
        + realEntry("minRadius", m_minRadius) + realEntry("minRadiusVariance", m_minRadiusVariance)
        + realEntry("particleLifespan", m_particleLifespan)
        + realEntry("particleLifespanVariance", m_particleLifespanVariance)
        + realEntry("radialAccelVariance", m_radialAccelVariance)
        + realEntry("radialAcceleration", m_radialAcceleration)
        + realEntry("rotatePerSecond", m_rotatePerSecond)
        + realEntry("rotatePerSecondVariance", m_rotatePerSecondVariance)
        + realEntry("sourcePositionVariancex", 0) + realEntry("sourcePositionVariancey", 0)
        + realEntry("sourcePositionx", x()) + realEntry("sourcePositiony", y())
        + realEntry("speed", m_speed) + realEntry("speedVariance", m_speedVariance)
        + colorEntries("startColor", m_startColor) + colorEntries("startColorVariance", m_startColorVariance)
        + realEntry("startParticleSize", m_startParticleSize)
        + realEntry("startParticleSizeVariance", m_startParticleSizeVariance)
        + realEntry("tangentialAccelVariance", m_tangentialAccelVariance)
        + realEntry("tangentialAcceleration", m_tangentialAcceleration)
        + entry("textureFileName", "string", escapedXml(texture.mid(texture.lastIndexOf(QLatin1Char('/')) + 1)))
        + entry("textureImageData", "string", QString());
    list += QStringLiteral("</dict>\n</plist>\n");
    return list;
}
