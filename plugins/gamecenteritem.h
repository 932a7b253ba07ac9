/*
 * Keeps a signed-in flag that only the platform-facing setter changes, and answers each report
 * slot with its result signal. With no platform support here, the flag stays false unless
 * something sets it, and every result is false.
 */
#pragma once

#include "plugins/pluginitem.h"

// The platform's game services: leaderboards and achievements. They exist only
// on Apple's mobile platforms: here nobody signs in and every report fails.
class GameCenterItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(bool authenticated READ authenticated NOTIFY authenticatedChanged)

public:
    explicit GameCenterItem(QQuickItem* parent = nullptr)
        : PluginItem(parent)
    {
        initPlugin(QStringLiteral("Mipso.plugins.gamecenter"), QStringLiteral("1.0"));
    }

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    bool authenticated() const { return m_authenticated; }
    // For the platform part.
    void setAuthenticated(bool authenticated)
    {
        if (m_authenticated == authenticated)
            return;
        m_authenticated = authenticated;
        emit authenticatedChanged();
    }

public slots:
    // Emits without changing the flag, so listeners read authenticated again and find the same
    // value.
    void authenticateLocalPlayer() { emit authenticatedChanged(); }
    void showLeaderboard(const QString& = QString()) {}
    void showAchievements() {}
    void reportScore(int score, const QString& identifier = QString());
    void reportAchievement(const QString& identifier, qreal percentComplete = 100, bool bannerVisible = true);
    void resetAchievements() { emit achievementsReset(false); }

signals:
    void authenticatedChanged();
    void scoreReported(bool success);
    void achievementReported(bool success);
    void achievementsReset(bool success);

protected:
    // Nothing starts here, since the item has no platform part to initialize.
    void itemInitialized() override {}

private:
    bool m_authenticated = false;
};
