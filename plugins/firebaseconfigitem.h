#pragma once

#include "plugins/pluginitem.h"

// Connection settings of the Firebase items. There is no Firebase SDK on this
// platform: the item only counts as started once its start has run, which
// releases the items that wait for it.
class FirebaseConfigItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QString apiKey MEMBER m_apiKey)
    Q_PROPERTY(QString applicationId MEMBER m_applicationId)
    Q_PROPERTY(QString databaseUrl MEMBER m_databaseUrl)
    Q_PROPERTY(QString gcmSenderId MEMBER m_gcmSenderId)
    Q_PROPERTY(QString projectId MEMBER m_projectId)
    Q_PROPERTY(QString storageBucket MEMBER m_storageBucket)

public:
    explicit FirebaseConfigItem(QQuickItem* parent = nullptr);

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

protected:
    // Not reached: the platform is not supported.
    void itemInitialized() override {}

private:
    QString m_name = QStringLiteral("ZM_CUSTOM_FB_APP");
    QString m_apiKey;
    QString m_applicationId;
    QString m_databaseUrl;
    QString m_gcmSenderId;
    QString m_projectId;
    QString m_storageBucket;
};
