/*
 * A full-screen ad item. QML calls the load and show slots and follows the ad through the
 * interstitial signals; the destructor runs this class's platform teardown hook.
 */
#pragma once

#include "plugins/admobitem.h"

// A full-screen ad shown between screens of the application.
class AdMobInterstitialItem : public AdMobItem
{
    Q_OBJECT

public:
    using AdMobItem::AdMobItem;
    ~AdMobInterstitialItem() override { platform_destroy(); }

public slots:
    void loadInterstitial() {}
    void showInterstitialIfLoaded() {}

signals:
    void interstitialReceived();
    void interstitialFailedToReceive();
    void interstitialOpened();
    void interstitialClosed();
    void interstitialLeftApplication();

protected:
    void platform_init() override {}
    void platform_destroy() override {}
};
