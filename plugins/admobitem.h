#pragma once

#include "plugins/pluginitem.h"

#include <QStringList>

// Common base of the AdMob ad items: the ad unit and the request settings. The
// ad network's SDK exists only on mobile platforms; here no ad is ever loaded.
class AdMobItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString adUnitId MEMBER m_adUnitId)
    Q_PROPERTY(QStringList testDeviceIds MEMBER m_testDeviceIds)
    Q_PROPERTY(bool designedForFamilies MEMBER m_designedForFamilies)
    Q_PROPERTY(bool childDirectedTreatment MEMBER m_childDirectedTreatment)
    Q_PROPERTY(bool requestAdTrackingAuthorization MEMBER m_requestAdTrackingAuthorization)

public:
    explicit AdMobItem(QQuickItem* parent = nullptr);

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    // Called by the platform part when an ad opens or closes.
    void setAdOpen(bool adOpen) { m_adOpen = adOpen; }

protected:
    void itemInitialized() override { platform_init(); }
    virtual void platform_init() = 0;
    virtual void platform_destroy() = 0;

private:
    QString m_adUnitId;
    QStringList m_testDeviceIds;
    bool m_designedForFamilies = false;
    bool m_childDirectedTreatment = false;
    bool m_requestAdTrackingAuthorization = false;
    bool m_adOpen = false;
};
