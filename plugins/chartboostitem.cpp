/*
 * Maps Location values to the names handed to the ad network and back, through one table indexed
 * by the enum value.
 */
#include "plugins/chartboostitem.h"

#include <array>

namespace {

const std::array<const char*, 17> locationNames{
    "Default",        "Startup",    "Home Screen", "Main Menu",  "Game Screen", "Achievements",
    "Quests",         "Pause",      "Level Start", "Level Complete", "Turn Complete", "IAP Store",
    "GItem Store",    "Game Over",  "Leaderboard", "Settings",   "Quit"};

} // namespace

ChartboostItem::ChartboostItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.chartboost"), QStringLiteral("1.1"));
}

QString ChartboostItem::locationName(int location)
{
    // Anything below 1 or above 16, such as -1 or 17, becomes DefaultLocation and so "Default"; 0
    // maps to it either way.
    if (location < StartupLocation || location > QuitLocation)
        location = DefaultLocation;
    return QLatin1String(locationNames[size_t(location)]);
}

ChartboostItem::Location ChartboostItem::locationFromName(const QString& name)
{
    // An exact-case linear search in which the first match wins and its index becomes the
    // Location.
    for (size_t i = 0; i < locationNames.size(); ++i) {
        if (name == QLatin1String(locationNames[i]))
            return Location(i);
    }
    return DefaultLocation;
}
