/*
 * Filters every event of the application and forwards key presses aimed at a Qt Quick window's
 * root item as a wrapper event; the wrapper's accepted state decides whether the press is
 * swallowed.
 */
#include "runtime/globalkeyforwarder.h"

#include "runtime/mipsoquickkeyevent.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cstring>

GlobalKeyForwarder::GlobalKeyForwarder(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool GlobalKeyForwarder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    if (std::strcmp(watched->metaObject()->className(), "QQuickRootItem") != 0)
        return false;
    MipsoQuickKeyEvent keyEvent(*static_cast<QKeyEvent*>(event));
    emit pressed(&keyEvent);
    return keyEvent.isAccepted();
}
