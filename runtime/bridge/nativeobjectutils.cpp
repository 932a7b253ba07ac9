/*
 * Implements the QML utility that answers class lookups with undefined and turns a script value
 * holding a QObject into a new script wrapper.
 */
#include "runtime/bridge/nativeobjectutils.h"

#include "runtime/bridge/nativeobjectbridge.h"
#include "runtime/bridge/utils.h"

#include <QQmlEngine>

NativeObjectUtils::NativeObjectUtils(QObject* parent)
    : QObject(parent)
{
}

QJSValue NativeObjectUtils::getClass(const QString& className)
{
    Q_UNUSED(className)
    return QJSValue();
}

QJSValue NativeObjectUtils::wrap(const QJSValue& value)
{
    QQmlEngine* engine = qmlEngine(this);
    QObject* object = NativeObjectBridge::wrap(value, engine);
    // Null both when value holds no QObject and when this utility was not created by a QML engine.
    if (!object || !engine)
        return QJSValue(QJSValue::NullValue);
    return Utils::toQtObject(object, this, engine);
}
