#pragma once

#include <QJSValue>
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

// `object[key]` as a script reads it: undefined unless `object` is a script object. The
// key is taken from the engine's interned names instead of being made anew, so that a
// read leaves no garbage for the collector.
QJSValue scriptProperty(const QJSValue& object, const QString& key);

// `object[key] = value` as a script assigns it, the key interned as for scriptProperty().
void setScriptProperty(const QJSValue& object, const QString& key, const QJSValue& value);
