#pragma once

#include "plugins/pluginitem.h"

#include <QVariantMap>

// Deep links and install attribution through the Branch service. Its SDK exists
// only on mobile platforms: here the item keeps its settings and never reports
// referral data.
class BranchItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY apiKeyChanged)
    Q_PROPERTY(bool autoInit MEMBER m_autoInit)
    Q_PROPERTY(bool delayInitToCheckForSearchAds MEMBER m_delayInitToCheckForSearchAds)
    Q_PROPERTY(bool useLongerWaitForAppleSearchAds MEMBER m_useLongerWaitForAppleSearchAds)
    Q_PROPERTY(bool ignoreAppleSearchAdsTestData MEMBER m_ignoreAppleSearchAdsTestData)
    Q_PROPERTY(bool enableLogging READ enableLogging WRITE setEnableLogging NOTIFY enableLoggingChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(QVariantMap requestMetadata READ requestMetadata WRITE setRequestMetadata NOTIFY requestMetadataChanged)

public:
    explicit BranchItem(QQuickItem* parent = nullptr);

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    const QString& apiKey() const { return m_apiKey; }
    void setApiKey(const QString& apiKey);
    bool enableLogging() const { return m_enableLogging; }
    void setEnableLogging(bool enableLogging);
    const QString& userId() const { return m_userId; }
    void setUserId(const QString& userId);
    const QVariantMap& requestMetadata() const { return m_requestMetadata; }
    void setRequestMetadata(const QVariantMap& requestMetadata);
    bool sdkInitialized() const { return m_sdkInitialized; }

public slots:
    // Starts the SDK once, whatever autoInit says.
    void initializeSdk() { m_sdkInitialized = true; }
    // There is no integration to check on this platform.
    void validateIntegration() {}

signals:
    void apiKeyChanged();
    void enableLoggingChanged();
    void userIdChanged();
    void requestMetadataChanged();
    void referralReceived(const QVariantMap& referralData);
    void testModeChanged();

protected:
    // Not reached: the platform is not supported.
    void itemInitialized() override {}

private:
    QString m_apiKey;
    QString m_userId;
    QVariantMap m_requestMetadata;
    bool m_enableLogging = false;
    bool m_delayInitToCheckForSearchAds = false;
    bool m_useLongerWaitForAppleSearchAds = false;
    bool m_ignoreAppleSearchAdsTestData = false;
    bool m_autoInit = true;
    bool m_sdkInitialized = false;
};
