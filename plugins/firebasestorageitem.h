#pragma once

#include "plugins/firebaseconfigitem.h"

#include <QJSValue>
#include <QPointer>
#include <QUrl>

class FirebaseStorageUploadTask;

// File uploads to Firebase storage. There is no Firebase SDK on this platform:
// an upload of a readable file fails at once, reported to its callback.
class FirebaseStorageItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(FirebaseConfigItem* config READ config WRITE setConfig)

public:
    explicit FirebaseStorageItem(QQuickItem* parent = nullptr);

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    FirebaseConfigItem* config() const { return m_config; }
    void setConfig(FirebaseConfigItem* config) { m_config = config; }

public slots:
    // The task lives as long as this item; null when the arguments are bad.
    FirebaseStorageUploadTask* uploadFile(const QUrl& localUrl, const QString& remotePath, const QJSValue& callback);

signals:
    void firebaseReady();

protected:
    // Not reached: the platform is not supported.
    void itemInitialized() override {}

private:
    QPointer<FirebaseConfigItem> m_config;
};
