/*
 * A rewarded video ad item. QML calls the load and show slots and then follows the ad through the
 * signals, where rewardedVideoRewarded carries the reward's type and amount; the destructor runs
 * the teardown hook.
 */
#pragma once

#include "plugins/admobitem.h"

// A video ad that rewards the user for watching it to the end.
class AdMobRewardedVideoItem : public AdMobItem
{
    Q_OBJECT

public:
    using AdMobItem::AdMobItem;
    ~AdMobRewardedVideoItem() override { platform_destroy(); }

public slots:
    void loadRewardedVideo() {}
    void showRewardedVideoIfLoaded() {}

signals:
    void rewardedVideoRewarded(const QString& type, int amount);
    void rewardedVideoClosed();
    void rewardedVideoFailedToReceive();
    void rewardedVideoOpened();
    void rewardedVideoStarted();
    void rewardedVideoReceived();
    void rewardedVideoLeftApplication();

protected:
    void platform_init() override {}
    void platform_destroy() override {}
};
