#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QQmlEngine;

// Facts about the running program (configuration, platform, build, environment)
// and the small services QML cannot do itself: switching the log output, pausing
// the game loop with the timers, animations and sprites below an object, and JSON
// conversion. One per engine; published as "system" and as the singleton System.
class System : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Platform platform READ platform CONSTANT)
    Q_PROPERTY(bool debugBuild READ debugBuild CONSTANT)
    Q_PROPERTY(bool publishBuild READ publishBuild CONSTANT)
    Q_PROPERTY(bool logOutputEnabled READ logOutputEnabled WRITE setLogOutputEnabled NOTIFY logOutputEnabledChanged)
    Q_PROPERTY(bool cocosRenderer READ cocosRenderer)
    Q_PROPERTY(bool desktopPlatform READ desktopPlatform CONSTANT)
    Q_PROPERTY(QString osType READ osType CONSTANT)
    Q_PROPERTY(QString osVersion READ osVersion CONSTANT)
    Q_PROPERTY(ScreenOrientation screenOrientation READ screenOrientation CONSTANT)
    Q_PROPERTY(int maxTextureSize READ maxTextureSize CONSTANT)
    Q_PROPERTY(bool gamePaused READ gamePaused NOTIFY gamePausedChanged)
    Q_PROPERTY(QString macAddress READ macAddress CONSTANT)
    Q_PROPERTY(QString UDID READ udid CONSTANT)
    Q_PROPERTY(QString qtVersion READ runtimeQtVersion CONSTANT)
    Q_PROPERTY(int daxumVersionNumber READ daxumVersionNumber CONSTANT)
    Q_PROPERTY(QString daxumVersion READ daxumVersion CONSTANT)
    Q_PROPERTY(QString daxumVersionRef READ daxumVersionRef CONSTANT)
    Q_PROPERTY(int daxumBuildId READ daxumBuildId CONSTANT)
    Q_PROPERTY(QString daxumBuildBranch READ daxumBuildBranch CONSTANT)
    Q_PROPERTY(QString daxumBuildDate READ daxumBuildDate CONSTANT)
    Q_PROPERTY(QString appIdentifier READ appIdentifier CONSTANT)
    Q_PROPERTY(int appVersionCode READ appVersionCode CONSTANT)
    Q_PROPERTY(QString appVersionName READ appVersionName CONSTANT)
    Q_PROPERTY(QVariantMap env READ environment CONSTANT)

public:
    enum Platform {
        Unknown = 0,
        IOS = 1,
        Android = 2,
        Mac = 3,
        Windows = 4,
        Symbian = 5,
        Meego = 6,
        Linux = 7,
        BlackBerry = 8,
        WindowsPhone = 9,
        WindowsRT = 10,
        TvOS = 11,
        QNX = 12,
        EmbeddedLinux = 13,
        Wasm = 14
    };
    Q_ENUM(Platform)

    enum ScreenOrientation {
        ScreenOrientationPortrait = 0,
        ScreenOrientationLandscape = 1,
        ScreenOrientationAuto = 2,
        ScreenOrientationSensorPortrait = 3,
        ScreenOrientationSensorLandscape = 4
    };
    Q_ENUM(ScreenOrientation)

    System(QQmlEngine* engine, QObject* parent);

    Platform platform() const { return m_platform; }
    bool debugBuild() const { return m_debugBuild; }
    bool publishBuild() const { return m_publishBuild; }
    bool logOutputEnabled() const { return m_logOutputEnabled; }
    void setLogOutputEnabled(bool enabled);
    bool cocosRenderer() const { return m_cocosRenderer; }
    void setCocosRendererEnabled(bool enabled);
    bool desktopPlatform() const { return m_desktopPlatform; }
    QString osType() const;
    QString osVersion() const;
    ScreenOrientation screenOrientation() const { return m_screenOrientation; }
    int maxTextureSize() const { return 2048; }
    bool gamePaused() const { return m_gamePaused; }
    QString macAddress() const { return m_macAddress; }
    QString udid() const { return m_udid; }
    QString runtimeQtVersion() const;
    int daxumVersionNumber() const;
    QString daxumVersion() const;
    QString daxumVersionRef() const;
    int daxumBuildId() const;
    QString daxumBuildBranch() const;
    QString daxumBuildDate() const;
    QString appIdentifier() const { return m_appIdentifier; }
    int appVersionCode() const { return m_appVersionCode; }
    QString appVersionName() const { return m_appVersionName; }
    QVariantMap environment() const { return m_environment; }

    static QString getMacAddress();
    QString getUdid() const;

    static bool objectInheritsClassName(const char* className, QObject* object);
    static QList<QObject*> getAllChildrenInheritingType(const QStringList& classNames, QObject* object);

    Q_INVOKABLE static QVariant getConfigValue(const QString& key);
    // Overrides one configuration value for this process (an invalid value removes it);
    // for test harnesses in C++, deliberately not reachable from QML.
    static void setConfigValue(const QString& key, const QVariant& value);
    Q_INVOKABLE static QVariantMap parse(const QString& text);
    // JSON.parse(text) for text from outside (storage, files, the network): the same
    // value, keys in the same order, the same SyntaxError thrown, but read natively, as
    // the engine's own JSON.parse ends the process on an array of about half a million
    // elements.
    Q_INVOKABLE QJSValue parseJson(const QJSValue& text) const;
    Q_INVOKABLE QByteArray serialize(const QVariant& data, bool* success = nullptr) const;
    Q_INVOKABLE QString stringify(const QVariant& data, const QStringList& includes = QStringList()) const;
    Q_INVOKABLE QString stringifyObject(QObject* object, const QStringList& includedProperties = QStringList()) const;
    Q_INVOKABLE QVariantMap jsonMapWithPropertiesResolved(const QVariant& data, const QStringList& includes,
                                                          QObject* sourceObject = nullptr) const;
    Q_INVOKABLE QVariantMap jsonMapForObjectWithPropertiesResolved(const QVariant& data, const QStringList& includes,
                                                                   QObject* sourceObject = nullptr) const;
    Q_INVOKABLE QString typeOf(const QVariant& value) const;
    Q_INVOKABLE QVariant qobject2qvariant(const QObject* object, const QStringList& includedProperties) const;
    Q_INVOKABLE bool isPlatform(Platform platform) const;
    Q_INVOKABLE void quit();
    Q_INVOKABLE void pauseGameForObject(QObject* object);
    Q_INVOKABLE void resumeGameForObject(QObject* object);
    Q_INVOKABLE QPointF pointFFromString(const QString& text) const;
    Q_INVOKABLE void captureScreenshot(const QString& fileName, float x, float y, float with, float height);
    Q_INVOKABLE void recreateSprite(QObject* object);
    // Whether a web view may be made: run as root with its sandbox, the web engine would
    // end the program instead (webEngineCanStart(), which warns once).
    Q_INVOKABLE bool webEngineCanStart() const;

signals:
    void logOutputEnabledChanged();
    void gamePausedChanged();

private:
    void parseEnvironment(QQmlEngine* engine);
    void applyStage();
    void setGamePaused(bool paused);
    void setStepDriverPaused(QObject* object, bool paused);

    Platform m_platform = Linux;
    bool m_debugBuild = false;
    bool m_publishBuild = false;
    bool m_logOutputEnabled = true;
    bool m_cocosRenderer = false;
    bool m_desktopPlatform = true;
    ScreenOrientation m_screenOrientation = ScreenOrientationAuto;
    bool m_gamePaused = false;
    QString m_macAddress;
    QString m_udid;
    QString m_appIdentifier;
    int m_appVersionCode = -1;
    QString m_appVersionName;
    QVariantMap m_environment;

    // What pauseGameForObject stopped, so that resumeGameForObject can restart it.
    QList<QPointer<QObject>> m_stoppedTimers;
    QList<QPointer<QObject>> m_stoppedQmlTimers;
    QList<QPointer<QObject>> m_pausedAnimations;
    QList<QPointer<QObject>> m_pausedQmlAnimations;
    QList<QPointer<QObject>> m_stoppedSprites;
};

// The message handler of the publish stage: drops debug and info output, except the
// failures that the SDK's components report as such lines ("ERROR: ...", "WARNING: ..."),
// and prints warnings, critical and fatal messages to standard error, except Qt's notes
// about the web engine's start (isWebEngineStartNote).
void emptyMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
