/*
 * Each report fails at once by emitting its result signal with false.
 */
#include "plugins/gamecenteritem.h"

void GameCenterItem::reportScore(int, const QString&)
{
    emit scoreReported(false);
}

void GameCenterItem::reportAchievement(const QString&, qreal, bool)
{
    emit achievementReported(false);
}
