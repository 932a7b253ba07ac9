#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQmlEngine;

// The SDK's application object: one per program, created after the Qt application
// object and before the QML engine loads anything. It prepares the engine (types,
// context properties, import paths) and keeps the main document's root object.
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

public slots:
    void objectCreatedHandler(QObject* object, const QUrl& url);

private:
    QQmlEngine* m_engine = nullptr;
    QString m_mainQmlFileName;
    QPointer<QObject> m_rootObject;
    bool m_preservePlatformFonts = true;
};
