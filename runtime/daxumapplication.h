#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class GlobalKeyForwarder;
class MipsoFileUtils;
class MipsoScheduler;
class MipsoTranslation;
class MipsoUrlInterceptor;
class QFileSelector;
class QQmlEngine;
class System;
class ZMStepDriver;

// The SDK's application object: one per program, created after the Qt application
// object and before the QML engine loads anything. It prepares the engine (System,
// types, context properties, import paths, content scale and file selectors, URL
// interception), and starts the game loop once the main document's root exists.
class DaxumApplication : public QObject
{
    Q_OBJECT

public:
    explicit DaxumApplication(QObject* parent = nullptr);
    ~DaxumApplication() override;

    void initialize(QQmlEngine* engine);
    void initializeEngine(QQmlEngine* engine, const char* uri);
    void registerTypes(const char* uri);

    void setPreservePlatformFonts(bool preserve);

    void setMainQmlFileName(const QString& name);
    const QString& mainQmlFileName() const;

    QQmlEngine* qmlEngine() const;
    QObject* rootObject() const;

    void addImportPath(const QString& path);
    void addCustomImportPaths();
    QString adjustImportPathToCanonical(const QString& path) const;

    // Content scale and file selectors for multi-resolution images.
    void setDefaultContentScalingAndFileSelectors();
    void setContentScaleAndFileSelectors(double contentScale);
    void setFileSelectorList(const QStringList& selectors);
    QStringList fileSelectorList() const;
    double contentScale() const;
    double scaleFactorForImages() const;
    void setContentScaleThresholds(const QVariantMap& thresholds);
    QVariantMap contentScaleThresholds() const;
    QFileSelector* mipsoFileSelector() const;

public slots:
    void objectCreatedHandler(QObject* object, const QUrl& url);
    void initializeWebChannel();

private:
    // The runtime's own part of registerTypes.
    void registerRuntimeTypes(const char* uri);
    // The game loop: its scheduler, the step driver that ticks it, the driver's start.
    void createScheduler();
    void createStepDriver();
    void startStepDriver();
    void setContextProperty(const QString& name, const QVariant& value);
    void installApplicationFont();

    QQmlEngine* m_engine = nullptr;
    MipsoScheduler* m_scheduler = nullptr;
    ZMStepDriver* m_stepDriver = nullptr;
    System* m_system = nullptr;
    QStringList m_fileSelectorList;
    QString m_mainQmlFileName;
    GlobalKeyForwarder* m_keyForwarder = nullptr;
    MipsoFileUtils* m_fileUtils = nullptr;
    MipsoTranslation* m_translation = nullptr;
    MipsoUrlInterceptor* m_urlInterceptor = nullptr;
    QFileSelector* m_fileSelector = nullptr;
    double m_contentScale = 0;
    double m_scaleFactorForImages = 0;
    QVariantMap m_contentScaleThresholds;
    QPointer<QObject> m_rootObject;
    bool m_preservePlatformFonts = true;
};

// Interpolates two lists of numbers element by element (a Qt animation interpolator
// for lists); `to` must hold at least as many elements as `from`.
QVariant variantListInterpolator(const QVariantList& from, const QVariantList& to, double progress);
