/*
 * Backs the System object: at construction it reads the process environment and config.json, which
 * is cached once per process. The config's stage decides whether emptyMessageHandler silences
 * debug output. It also derives a hardware address and an id hashed from that address. Script
 * helpers first turn values into plain variants through ScriptArrays, so serialize(), stringify()
 * and typeOf() share one conversion. pauseGameForObject() and resumeGameForObject() work as a
 * pair: the first records what it stops in guarded lists, the second restarts exactly those and
 * clears them, and both toggle the engine's step driver.
 */
#include "runtime/system.h"

#include "runtime/gamenetwork/orderedjson.h"
#include "runtime/mipsofileutils.h"
#include "runtime/scriptarrays.h"
#include "runtime/webenginestart.h"

#include <QAbstractAnimation>
#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMetaProperty>
#include <QNetworkInterface>
#include <QProcessEnvironment>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include <cstdio>
#include <cstdlib>

namespace {

const QVersionNumber daxumVersionNumberValue = QVersionNumber::fromString(QStringLiteral("4.3.0"));
const char daxumRevision[] = "71fa33178";

// An empty map means the file has not been read yet. While the file is missing or holds no object,
// each lookup searches for it again.
QVariantMap& configCache()
{
    static QVariantMap cache;
    return cache;
}

// A single JSON value as compact text (a document holds only objects and arrays).
// A document that does not parse is logged whole only while it is short; a long one is
// logged as the part around the place where parsing stopped.
constexpr qsizetype kLoggedDocumentLength = 160;

// Example: for a 1000-byte document failing at byte 500, start is 420 (bounded to 0..840), so
// bytes 420 to 579 are logged with "..." on both sides. A failure at byte 10 clamps start to 0 and
// drops the leading "...".
void warnUnparsableDocument(const QByteArray& document, const QJsonParseError& error)
{
    QDebug warning = qWarning();
    warning.noquote() << "Daxum [ERROR]: Could not parse JSON document:";
    if (document.size() <= kLoggedDocumentLength) {
        warning.quote() << QString::fromUtf8(document);
        return;
    }
    const qsizetype half = kLoggedDocumentLength / 2;
    const qsizetype start = qBound(qsizetype(0), qsizetype(error.offset) - half, document.size() - kLoggedDocumentLength);
    const QString excerpt = (start > 0 ? QStringLiteral("...") : QString())
        + QString::fromUtf8(document.mid(start, kLoggedDocumentLength))
        + (start + kLoggedDocumentLength < document.size() ? QStringLiteral("...") : QString());
    warning.quote() << excerpt;
    warning.noquote() << QStringLiteral("(%1 at byte %2 of %3)").arg(error.errorString()).arg(error.offset).arg(document.size());
}

QByteArray jsonText(const QJsonValue& value)
{
    // Wrapping the value in a one-element array turns any value, even a number or a string, into a
    // valid document; mid() then strips the brackets. For example, 1 becomes [1] and then 1.
    const QByteArray array = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Switches between the publish-stage handler and the handler it replaced (Qt's
// default in an application); a handler installed by someone else stays.
void useQuietMessageHandler(bool quiet)
{
    // This is the handler that was active before the first switch to quiet; null means Qt's
    // default.
    static QtMessageHandler replaced = nullptr;
    if (quiet) {
        const QtMessageHandler previous = qInstallMessageHandler(emptyMessageHandler);
        // Switching to quiet twice must not record the empty handler as the one to go back to.
        if (previous != emptyMessageHandler)
            replaced = previous;
        return;
    }
    // If the handler just removed is not the quiet one, someone else installed it since, or quiet
    // was never on, so it is put back.
    const QtMessageHandler previous = qInstallMessageHandler(replaced);
    if (previous != emptyMessageHandler)
        qInstallMessageHandler(previous);
}

bool isRunning(const QObject* object)
{
    // A missing property reads as an invalid variant, which converts to false.
    return object->property("running").toBool();
}

// The SDK's components report their failures as debug lines that begin with "ERROR" or
// "WARNING", also after a bracketed tag ("[ItemEditor] ERROR: ...", "[WARNING] ...").
bool reportsFailure(const QString& message)
{
    // The \b keeps longer words out: "ERRORS found" does not match, while "[Player] WARNING: x"
    // and "[ERROR] x" do.
    static const QRegularExpression failure(QStringLiteral(R"(^(\[[^\]]*\] )?\[?(ERROR|WARNING)\b)"));
    return failure.match(message).hasMatch();
}

} // namespace

void emptyMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // It replaces the handler that leaves these out.
    if (isWebEngineStartNote(type, message))
        return;
    // Debug and info lines reach stderr only when reportsFailure() matches. Warnings and worse
    // always do, and a fatal message aborts after printing. A missing file or function prints as
    // empty text.
    const QByteArray text = message.toLocal8Bit();
    const char* file = context.file ? context.file : "";
    const char* function = context.function ? context.function : "";
    switch (type) {
    case QtDebugMsg:
        if (reportsFailure(message))
            fprintf(stderr, "Debug: %s (%s:%u, %s)\n", text.constData(), file, context.line, function);
        break;
    case QtInfoMsg:
        if (reportsFailure(message))
            fprintf(stderr, "Info: %s (%s:%u, %s)\n", text.constData(), file, context.line, function);
        break;
    case QtWarningMsg:
        fprintf(stderr, "Warning: %s (%s:%u, %s)\n", text.constData(), file, context.line, function);
        break;
    case QtCriticalMsg:
        fprintf(stderr, "Critical: %s (%s:%u, %s)\n", text.constData(), file, context.line, function);
        break;
    case QtFatalMsg:
        fprintf(stderr, "Fatal: %s (%s:%u, %s)\n", text.constData(), file, context.line, function);
        abort();
    }
}

System::System(QQmlEngine* engine, QObject* parent)
    : QObject(parent)
{
    parseEnvironment(engine);
    m_debugBuild = QLibraryInfo::isDebugBuild();

    // An orientation outside the four names leaves m_screenOrientation at its initial value.
    const QString orientation = getConfigValue(QStringLiteral("orientation")).toString();
    if (orientation == QLatin1String("portrait"))
        m_screenOrientation = ScreenOrientationPortrait;
    else if (orientation == QLatin1String("landscape"))
        m_screenOrientation = ScreenOrientationLandscape;
    else if (orientation == QLatin1String("sensorPortrait"))
        m_screenOrientation = ScreenOrientationSensorPortrait;
    else if (orientation == QLatin1String("sensorLandscape"))
        m_screenOrientation = ScreenOrientationSensorLandscape;

    m_appIdentifier = getConfigValue(QStringLiteral("identifier")).toString();
    const QVariant versionCode = getConfigValue(QStringLiteral("versioncode"));
    // Missing keys keep the initial version code and name; a version code that is not a number
    // becomes 0 through toInt().
    if (versionCode.isValid())
        m_appVersionCode = versionCode.toInt();
    const QVariant versionName = getConfigValue(QStringLiteral("versionname"));
    if (versionName.isValid())
        m_appVersionName = versionName.toString();

    applyStage();
    // The address must be set first, because getUdid() hashes m_macAddress.
    m_macAddress = getMacAddress();
    m_udid = getUdid();
}

void System::parseEnvironment(QQmlEngine* engine)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList names = environment.keys();
    for (const QString& name : names) {
        const QString key = QString::fromUtf8(name.toLocal8Bit());
        const QString text = environment.value(name);
        // A value that OrderedJson accepts is stored as its script value's variant, so a JSON
        // object becomes a map. Without an engine, or for text that does not parse, the raw text
        // is kept.
        const OrderedJson parsed = OrderedJson::parse(text);
        if (engine && parsed.isValid())
            m_environment.insert(key, parsed.toScriptValue(engine).toVariant());
        else
            m_environment.insert(key, text);
    }
}

void System::applyStage()
{
    m_publishBuild = getConfigValue(QStringLiteral("stage")).toString() == QLatin1String("publish");
    setLogOutputEnabled(!m_publishBuild);
}

void System::setLogOutputEnabled(bool enabled)
{
    // The handler switches before the comparison, so it follows the request even on the first
    // call, when the flag may already hold the same value. The signal fires only on a real change.
    useQuietMessageHandler(!enabled);
    if (enabled == m_logOutputEnabled)
        return;
    m_logOutputEnabled = enabled;
    emit logOutputEnabledChanged();
}

void System::setCocosRendererEnabled(bool enabled)
{
    m_cocosRenderer = enabled;
}

QString System::osType() const
{
    return QSysInfo::productType();
}

QString System::osVersion() const
{
    return QSysInfo::productVersion();
}

QString System::runtimeQtVersion() const
{
    // qVersion() gives the Qt the process runs with, not the one it was built against.
    static const QString version = QString::fromLatin1(qVersion());
    return version;
}

int System::daxumVersionNumber() const
{
    QString digits;
    // The segments are joined as decimal digits and read as one number: segments 1, 12 and 0 give
    // "1120", which is 1120.
    for (int segment : daxumVersionNumberValue.segments())
        digits += QString::number(segment);
    return digits.toInt();
}

QString System::daxumVersion() const
{
    return daxumVersionNumberValue.toString();
}

QString System::daxumVersionRef() const
{
    return QString::fromLatin1(daxumRevision);
}

int System::daxumBuildId() const
{
    return 6249;
}

QString System::daxumBuildBranch() const
{
    return QStringLiteral("prerelease/4.3.0");
}

QString System::daxumBuildDate() const
{
    return QStringLiteral("2025-06-23.14:21:12.+0200");
}

QString System::getMacAddress()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    // Takes the first interface in allInterfaces() order that is not loopback and has a hardware
    // address; if none has one, the result is empty text.
    for (const QNetworkInterface& networkInterface : interfaces) {
        if (networkInterface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        if (!networkInterface.hardwareAddress().isEmpty())
            return networkInterface.hardwareAddress();
    }
    return QString();
}

QString System::getUdid() const
{
    // The fixed seed 0 makes the same address give the same number on every run, unlike the
    // per-process seed that QHash uses.
    return QString::number(qHash(m_macAddress, 0));
}

QVariant System::getConfigValue(const QString& key)
{
    QVariantMap& cache = configCache();
    if (!cache.isEmpty())
        return cache.value(key);
    // The file may be on disk or in resources; a file that reads as empty counts as missing.
    const QString path = MipsoFileUtils::findFileOrDirectoryIncludingResources(QStringLiteral("qml/config.json"));
    const QString text = path.isEmpty() ? QString() : MipsoFileUtils::readFile(path);
    if (!text.isEmpty())
        cache = parse(text);
    else
        qWarning().noquote() << "Daxum [WARNING]: Can't find config.json file";
    return cache.value(key);
}

void System::setConfigValue(const QString& key, const QVariant& value)
{
    getConfigValue(key); // reads config.json first, so that the override is not replaced by it
    if (value.isValid())
        configCache().insert(key, value);
    else
        configCache().remove(key);
}

QVariantMap System::parse(const QString& text)
{
    QJsonParseError error;
    const QByteArray utf8 = text.toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    // A failed parse is logged. A null document, like one whose top level is an array, gives an
    // empty map.
    if (error.error != QJsonParseError::NoError)
        warnUnparsableDocument(utf8, error);
    return document.object().toVariantMap();
}

QJSValue System::parseJson(const QJSValue& text) const
{
    QJSEngine* engine = qjsEngine(this);
    if (!engine)
        return {};
    // As JSON.parse, a value that is no text is parsed as its text.
    const QJSValue value = OrderedJson::parseForScript(engine, text.toString());
    // An error value is thrown into the engine as a script exception.
    if (value.isError())
        engine->throwError(value);
    return value;
}

QByteArray System::serialize(const QVariant& data, bool* success) const
{
    // A refused conversion becomes an invalid variant and falls to the default case: no document,
    // *success false and empty bytes. Only maps, hashes, lists and string lists form a document,
    // so a lone number or string fails the same way.
    const QVariant value = ScriptArrays::plainValue(data, "System.serialize()").value_or(QVariant());
    QJsonDocument document;
    switch (value.metaType().id()) {
    case QMetaType::QVariantMap:
        document = QJsonDocument(QJsonObject::fromVariantMap(value.toMap()));
        break;
    case QMetaType::QVariantHash:
        document = QJsonDocument(QJsonObject::fromVariantHash(value.toHash()));
        break;
    case QMetaType::QVariantList:
        document = QJsonDocument(QJsonArray::fromVariantList(value.toList()));
        break;
    case QMetaType::QStringList:
        document = QJsonDocument(QJsonArray::fromStringList(value.toStringList()));
        break;
    default:
        break;
    }
    if (success)
        *success = !document.isNull();
    return document.isNull() ? QByteArray() : document.toJson(QJsonDocument::Compact);
}

QString System::stringify(const QVariant& data, const QStringList& includes) const
{
    const std::optional<QVariant> plain = ScriptArrays::plainValue(data, "System.stringify()");
    // Conversion has already warned of the refusal, so empty text is returned without a second
    // warning.
    if (!plain)
        return QString();
    const QVariant& value = *plain;
    // Without includes the whole value is one document, and a value that is not a map or list is
    // warned of and gives empty text.
    if (includes.isEmpty()) {
        bool success = false;
        const QByteArray json = serialize(value, &success);
        if (!success)
            qWarning().noquote() << "Daxum [ERROR]: serializeData can't load" << ('"' + value.toString() + '"');
        return QString::fromUtf8(json);
    }

    // Every included key is written with a value, so that the text stays valid JSON:
    // a value that does not form a document by itself is written as a JSON value.
    const QVariantMap map = value.toMap();
    // Example: includes a and b, with a map holding only a: 1. The value 1 cannot form a document,
    // so jsonText() writes it. The missing b is an invalid variant, which becomes JSON null. The
    // result is { "a" : 1, "b" : null }. Keys follow the order of includes, and a key listed twice
    // is written twice.
    QString text = QStringLiteral("{");
    for (int i = 0; i < includes.size(); ++i) {
        const QString& key = includes.at(i);
        const QVariant keyValue = map.value(key);
        bool success = false;
        QByteArray json = serialize(keyValue, &success);
        if (!success) {
            qWarning().noquote() << "Daxum [ERROR]: SerializeData can't load" << ('"' + keyValue.toString() + '"');
            json = jsonText(QJsonValue::fromVariant(keyValue));
        }
        // The key also goes through jsonText(), so quotes and control characters in it are
        // escaped.
        text += QLatin1Char(' ') + QString::fromUtf8(jsonText(key))
            + QStringLiteral(" : ") + QString::fromUtf8(json);
        if (i + 1 < includes.size())
            text += QLatin1Char(',');
    }
    return text + QStringLiteral(" }");
}

QString System::stringifyObject(QObject* object, const QStringList& includedProperties) const
{
    // The same list selects the properties and orders the keys. An empty list takes every readable
    // property and writes the map as a single document.
    return stringify(qobject2qvariant(object, includedProperties), includedProperties);
}

QVariantMap System::jsonMapWithPropertiesResolved(const QVariant&, const QStringList&, QObject*) const
{
    return QVariantMap();
}

QVariantMap System::jsonMapForObjectWithPropertiesResolved(const QVariant& data, const QStringList& includes,
                                                           QObject* sourceObject) const
{
    return jsonMapWithPropertiesResolved(data, includes, sourceObject);
}

QString System::typeOf(const QVariant& value) const
{
    // JavaScript null arrives as a null pointer, which Qt would also convert to a string.
    const QVariant plain = ScriptArrays::plainValue(value, "System.typeOf()").value_or(QVariant());
    if (!plain.isValid() || plain.metaType().id() == QMetaType::Nullptr)
        return QStringLiteral("null");
    switch (plain.metaType().id()) {
    case QMetaType::QVariantList:
        return QStringLiteral("list");
    case QMetaType::QStringList:
        return QStringLiteral("stringlist");
    case QMetaType::QVariantHash:
        return QStringLiteral("hash");
    case QMetaType::QVariantMap:
        return QStringLiteral("map");
    case QMetaType::QString:
        return QStringLiteral("string");
    case QMetaType::QByteArray:
        return QStringLiteral("bytearray");
    case QMetaType::Double:
        return QStringLiteral("double");
    case QMetaType::Bool:
        return QStringLiteral("boolean");
    case QMetaType::ULongLong:
        return QStringLiteral("number");
    case QMetaType::QPointF:
        return QStringLiteral("point");
    case QMetaType::QColor:
        return QStringLiteral("color");
    case QMetaType::QUrl:
        return QStringLiteral("url");
    default:
        break;
    }
    if (plain.canConvert<qlonglong>() || plain.canConvert<long>())
        return QStringLiteral("number");
    if (plain.canConvert<QString>())
        return QStringLiteral("string");
    return QStringLiteral("null");
}

QVariant System::qobject2qvariant(const QObject* object, const QStringList& includedProperties) const
{
    if (!object)
        return QVariant();
    QVariantMap map;
    const QMetaObject* metaObject = object->metaObject();
    // Runs over every property index, inherited ones included, so objectName is among them when no
    // list is given. A null object gives an invalid variant, which stringify() turns into a
    // warning and empty text.
    for (int i = 0; i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!includedProperties.isEmpty() && !includedProperties.contains(name))
            continue;
        if (!property.isReadable())
            continue;
        map.insert(name, property.read(object));
    }
    return map;
}

bool System::isPlatform(Platform platform) const
{
    return m_platform == platform;
}

void System::quit()
{
    // Leaves through the event loop so that settings and pending writes are flushed.
    QCoreApplication::exit(0);
}

QPointF System::pointFFromString(const QString& text) const
{
    // Exactly one comma is required. "3,4" gives (3, 4), while "3,4,5", "3" or "a,4" give
    // QPointF(), which is (0, 0).
    if (text.count(QLatin1Char(',')) != 1)
        return QPointF();
    const int comma = text.indexOf(QLatin1Char(','));
    bool xOk = false;
    bool yOk = false;
    const double x = text.left(comma).toDouble(&xOk);
    const double y = text.mid(comma + 1).toDouble(&yOk);
    return xOk && yOk ? QPointF(x, y) : QPointF();
}

void System::captureScreenshot(const QString&, float, float, float, float)
{
    qWarning().noquote() << "Daxum [ERROR]: System::captureScreenshot() is not supported in Daxum 4.0 yet";
}

void System::recreateSprite(QObject* object)
{
    // Only a createEngine slot taking no arguments matches this signature; a null object falls
    // through to the warning.
    if (object && object->metaObject()->indexOfMethod("createEngine()") >= 0) {
        QMetaObject::invokeMethod(object, "createEngine");
        return;
    }
    qWarning().noquote() << "Daxum [WARNING]: The object" << object << "does not have a createEngine() slot";
}

bool System::webEngineCanStart() const
{
    return ::webEngineCanStart();
}

bool System::objectInheritsClassName(const char* className, QObject* object)
{
    return object && object->inherits(className);
}

QList<QObject*> System::getAllChildrenInheritingType(const QStringList& classNames, QObject* object)
{
    QList<QObject*> result;
    if (!object)
        return result;
    // The object itself comes first, then each child's matches, depth first in child order.
    for (const QString& className : classNames) {
        if (objectInheritsClassName(className.toLatin1().constData(), object))
            result.append(object);
    }
    for (QObject* child : object->children())
        result.append(getAllChildrenInheritingType(classNames, child));
    return result;
}

void System::pauseGameForObject(QObject* object)
{
    // Only what is running is stopped and remembered in QPointer lists. That lets resume restart
    // just those and skip objects deleted in the meantime. QML timers and animations are found by
    // class name and driven through their running and paused properties.
    if (object) {
        const QList<QObject*> descendants = object->findChildren<QObject*>();
        for (QObject* child : descendants) {
            if (child->inherits("QQmlTimer") && isRunning(child)) {
                child->setProperty("running", false);
                m_stoppedQmlTimers.append(child);
            }
        }
        for (QTimer* timer : object->findChildren<QTimer*>()) {
            if (timer->isActive()) {
                timer->stop();
                m_stoppedTimers.append(timer);
            }
        }
        for (QAbstractAnimation* animation : object->findChildren<QAbstractAnimation*>()) {
            if (animation->state() == QAbstractAnimation::Running) {
                animation->pause();
                m_pausedAnimations.append(animation);
            }
        }
        const QList<QObject*> qmlAnimations = getAllChildrenInheritingType({ QStringLiteral("QQuickAbstractAnimation") }, object);
        for (QObject* animation : qmlAnimations) {
            if (isRunning(animation) && !animation->property("paused").toBool()) {
                animation->setProperty("paused", true);
                m_pausedQmlAnimations.append(animation);
            }
        }
        const QList<QObject*> sprites = getAllChildrenInheritingType(
            { QStringLiteral("QQuickAnimatedSprite"), QStringLiteral("QQuickSpriteSequence") }, object);
        for (QObject* sprite : sprites) {
            if (isRunning(sprite)) {
                sprite->setProperty("running", false);
                m_stoppedSprites.append(sprite);
            }
        }
    }
    // The step driver and the paused flag are set even for a null object; setStepDriverPaused()
    // then only warns.
    setStepDriverPaused(object, true);
    setGamePaused(true);
}

void System::resumeGameForObject(QObject* object)
{
    // Resume works from the remembered lists. The object passed in is used only to find the step
    // driver. QML timers restart through their start() method.
    for (const QPointer<QObject>& timer : std::as_const(m_stoppedTimers)) {
        if (timer)
            static_cast<QTimer*>(timer.data())->start();
    }
    for (const QPointer<QObject>& timer : std::as_const(m_stoppedQmlTimers)) {
        if (timer)
            QMetaObject::invokeMethod(timer, "start");
    }
    for (const QPointer<QObject>& animation : std::as_const(m_pausedAnimations)) {
        if (animation)
            static_cast<QAbstractAnimation*>(animation.data())->resume();
    }
    for (const QPointer<QObject>& animation : std::as_const(m_pausedQmlAnimations)) {
        if (animation)
            animation->setProperty("paused", false);
    }
    for (const QPointer<QObject>& sprite : std::as_const(m_stoppedSprites)) {
        if (sprite)
            sprite->setProperty("running", true);
    }
    m_stoppedTimers.clear();
    m_stoppedQmlTimers.clear();
    m_pausedAnimations.clear();
    m_pausedQmlAnimations.clear();
    m_stoppedSprites.clear();
    setStepDriverPaused(object, false);
    setGamePaused(false);
}

void System::setStepDriverPaused(QObject* object, bool paused)
{
    // The driver is the root context's stepDriver property, reached through the engine of the
    // object's own context. An object made outside QML has no context and only gets the warning.
    QQmlContext* context = object ? qmlContext(object) : nullptr;
    if (!context || !context->engine()) {
        qWarning().noquote() << "Daxum [ERROR]: System: Context was not found in Context Property!";
        return;
    }
    QObject* driverObject = context->engine()->rootContext()->contextProperty(QStringLiteral("stepDriver")).value<QObject*>();
    // The step driver belongs to the engine layer above: reached through its invokable methods.
    if (!driverObject || !QMetaObject::invokeMethod(driverObject, paused ? "pause" : "resume"))
        qWarning().noquote() << "Daxum [ERROR]: System: Daxum Scheduler was not found in Context Property!";
}

void System::setGamePaused(bool paused)
{
    // The signal is emitted on every call, even when the value does not change.
    m_gamePaused = paused;
    emit gamePausedChanged();
}
