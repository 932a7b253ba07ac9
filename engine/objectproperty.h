#pragma once

#include <QMetaMethod>

class QObject;

// The object that `object`'s property `name` holds, whether it is declared with an
// object type or as a script value (`property var`); null for anything else.
QObject* objectProperty(const QObject* object, const char* name);

// Calls `receiver`'s `slot` whenever `object`'s property `name` changes, also a property
// declared in QML; no connection when it has no change signal.
QMetaObject::Connection followProperty(QObject* object, const char* name, QObject* receiver, const QMetaMethod& slot);

// The slot of that normalized signature of the class `type`.
QMetaMethod slotOf(const QMetaObject& type, const char* signature);
