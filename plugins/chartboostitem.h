/*
 * Declares the item's API. Location lists the places an ad can appear, and each has, cache and
 * show slot comes as a pair: a string overload, and a Location overload that converts through
 * locationName and calls the string one. On this platform the string overloads do nothing and the
 * has queries answer false. Settings are either plain MEMBER properties stored as given, or
 * properties whose writes go to empty platform_ setters.
 */
#pragma once

#include "plugins/pluginitem.h"

// Interstitials, a page of more applications and rewarded videos of the
// Chartboost ad network, each shown at a named location. Its SDK exists only on
// mobile platforms: here nothing is cached or shown.
class ChartboostItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString appId MEMBER m_appId)
    Q_PROPERTY(QString appSignature MEMBER m_appSignature)
    Q_PROPERTY(bool shouldRequestInterstitial MEMBER m_shouldRequestInterstitial)
    Q_PROPERTY(bool shouldRequestMoreApps MEMBER m_shouldRequestMoreApps)
    Q_PROPERTY(bool shouldDisplayInterstitial MEMBER m_shouldDisplayInterstitial)
    Q_PROPERTY(bool shouldDisplayMoreApps MEMBER m_shouldDisplayMoreApps)
    Q_PROPERTY(bool shouldDisplayRewardedVideo MEMBER m_shouldDisplayRewardedVideo)
    Q_PROPERTY(bool shouldRequestInterstitialsInFirstSession READ shouldRequestInterstitialsInFirstSession
                   WRITE platform_setShouldRequestInterstitialsInFirstSession)
    Q_PROPERTY(bool shouldDisplayLoadingViewForMoreApps READ shouldDisplayLoadingViewForMoreApps
                   WRITE platform_setShouldDisplayLoadingViewForMoreApps)
    Q_PROPERTY(bool shouldPrefetchVideoContent READ shouldPrefetchVideoContent
                   WRITE platform_setShouldPrefetchVideoContent)

public:
    // The enumerator values index the locationNames table in chartboostitem.cpp, so adding or
    // reordering one must change that table in step. QuitLocation must stay last because
    // locationName uses it as the upper bound.
    enum Location {
        DefaultLocation,
        StartupLocation,
        HomeScreenLocation,
        MainMenuLocation,
        GameScreenLocation,
        AchievementsLocation,
        QuestsLocation,
        PauseLocation,
        LevelStartLocation,
        LevelCompleteLocation,
        TurnCompleteLocation,
        IAPStoreLocation,
        GItemStoreLocation,
        GameOverLocation,
        LeaderboardLocation,
        SettingsLocation,
        QuitLocation
    };
    // Lets QML pass values such as ChartboostItem.HomeScreenLocation, and lets a value print by
    // name in debug output.
    Q_ENUM(Location)

    explicit ChartboostItem(QQuickItem* parent = nullptr);

    // Both return false, telling the PluginItem base that neither the platform nor the native
    // frameworks are supported in this build.
    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    // The name handed to the ad network; "Default" outside the known locations.
    static QString locationName(int location);
    // Case-sensitive; DefaultLocation for an unknown name.
    static Location locationFromName(const QString& name);

    // Plain readers for C++ callers; QML reads these settings through their MEMBER properties.
    bool shouldRequestInterstitial() const { return m_shouldRequestInterstitial; }
    bool shouldRequestMoreApps() const { return m_shouldRequestMoreApps; }
    bool shouldDisplayInterstitial() const { return m_shouldDisplayInterstitial; }
    bool shouldDisplayMoreApps() const { return m_shouldDisplayMoreApps; }
    bool shouldDisplayRewardedVideo() const { return m_shouldDisplayRewardedVideo; }
    // QML writes to these three properties land in platform_ setters that drop the value, so the
    // readers return the initial values from the fields below.
    bool shouldRequestInterstitialsInFirstSession() const { return m_shouldRequestInterstitialsInFirstSession; }
    bool shouldDisplayLoadingViewForMoreApps() const { return m_shouldDisplayLoadingViewForMoreApps; }
    bool shouldPrefetchVideoContent() const { return m_shouldPrefetchVideoContent; }

public slots:
    // The string overload is where the lookup would happen; with no SDK it answers false for every
    // location name.
    bool hasInterstitial(const QString&) { return false; }
    // Converting through locationName means an out-of-range value asks about "Default", and a call
    // with no argument uses DefaultLocation.
    bool hasInterstitial(ChartboostItem::Location location = DefaultLocation) { return hasInterstitial(locationName(location)); }
    // Caching and showing take the same two paths, and neither loads nor displays anything here.
    void cacheInterstitial(const QString&) {}
    void cacheInterstitial(ChartboostItem::Location location = DefaultLocation) { cacheInterstitial(locationName(location)); }
    void showInterstitial(const QString&) {}
    void showInterstitial(ChartboostItem::Location location = DefaultLocation) { showInterstitial(locationName(location)); }
    bool hasMoreApps(const QString&) { return false; }
    bool hasMoreApps(ChartboostItem::Location location = DefaultLocation) { return hasMoreApps(locationName(location)); }
    void cacheMoreApps(const QString&) {}
    void cacheMoreApps(ChartboostItem::Location location = DefaultLocation) { cacheMoreApps(locationName(location)); }
    void showMoreApps(const QString&) {}
    void showMoreApps(ChartboostItem::Location location = DefaultLocation) { showMoreApps(locationName(location)); }
    // Rewarded videos follow the same pattern: false for every query, and no effect from cache or
    // show.
    bool hasRewardedVideo(const QString&) { return false; }
    bool hasRewardedVideo(ChartboostItem::Location location = DefaultLocation) { return hasRewardedVideo(locationName(location)); }
    void cacheRewardedVideo(const QString&) {}
    void cacheRewardedVideo(ChartboostItem::Location location = DefaultLocation) { cacheRewardedVideo(locationName(location)); }
    void showRewardedVideo(const QString&) {}
    void showRewardedVideo(ChartboostItem::Location location = DefaultLocation) { showRewardedVideo(locationName(location)); }

signals:
    // Each signal carries the location name and, as an int, a location type. With the SDK absent,
    // nothing in this class emits them.
    void interstitialCached(const QString& location, int locationType);
    void interstitialFailedToLoad(const QString& location, int error, int locationType);
    void interstitialDismissed(const QString& location, int locationType);
    void interstitialClosed(const QString& location, int locationType);
    void interstitialClicked(const QString& location, int locationType);
    void interstitialDisplayed(const QString& location, int locationType);
    void moreAppsCached(const QString& location, int locationType);
    void moreAppsFailedToLoad(const QString& location, int error, int locationType);
    void moreAppsDismissed(const QString& location, int locationType);
    void moreAppsClosed(const QString& location, int locationType);
    void moreAppsClicked(const QString& location, int locationType);
    void moreAppsDisplayed(const QString& location, int locationType);
    // Unlike the others, this signal is keyed by a URI rather than a location.
    void recordClickFailed(const QString& uri, int error);
    void rewardedVideoCached(const QString& location, int locationType);
    void rewardedVideoFailedToLoad(const QString& location, int error, int locationType);
    void rewardedVideoDismissed(const QString& location, int locationType);
    void rewardedVideoClosed(const QString& location, int locationType);
    void rewardedVideoClicked(const QString& location, int locationType);
    void rewardedVideoCompleted(const QString& location, int reward, int locationType);
    void rewardedVideoDisplayed(const QString& location, int locationType);
    void rewardedVideoDisplaying(const QString& location, int locationType);

protected:
    // Runs platform_init, which is empty here.
    void itemInitialized() override { platform_init(); }

private:
    // These three settings live in the ad network's SDK; here they keep their defaults.
    void platform_setShouldRequestInterstitialsInFirstSession(bool) {}
    void platform_setShouldDisplayLoadingViewForMoreApps(bool) {}
    void platform_setShouldPrefetchVideoContent(bool) {}
    // Empty: there is no SDK to start.
    void platform_init() {}

    QString m_appId;
    QString m_appSignature;
    // Exposed through MEMBER properties with no notify signal, so a QML write stores the value but
    // emits no change signal.
    bool m_shouldRequestInterstitial = true;
    bool m_shouldRequestMoreApps = true;
    bool m_shouldDisplayInterstitial = true;
    bool m_shouldDisplayMoreApps = true;
    bool m_shouldDisplayRewardedVideo = true;
    // Read only through the READ accessors; because writes are dropped, these stay false, false
    // and true.
    bool m_shouldRequestInterstitialsInFirstSession = false;
    bool m_shouldDisplayLoadingViewForMoreApps = false;
    bool m_shouldPrefetchVideoContent = true;
};
