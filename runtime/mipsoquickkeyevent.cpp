/*
 * Wraps a clone of a key event for QML, starting unaccepted so handlers opt in.
 */
#include "runtime/mipsoquickkeyevent.h"

MipsoQuickKeyEvent::MipsoQuickKeyEvent(const QKeyEvent& event, QObject* parent)
    : QObject(parent)
    , m_event(static_cast<QKeyEvent*>(event.clone()))
{
    m_event->setAccepted(false);
}

MipsoQuickKeyEvent::~MipsoQuickKeyEvent() = default;
