#pragma once

#include "runtime/mipsoquickkeyevent.h"

#include <QObject>

// Hands every key press that reaches a Qt Quick window's root item to QML, so that
// the application root sees keys no focused item handled (the back key above all).
// A handler that accepts the event consumes the key press.
class GlobalKeyForwarder : public QObject
{
    Q_OBJECT

public:
    explicit GlobalKeyForwarder(QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void pressed(MipsoQuickKeyEvent* event);
};
