/*
 * Fills in the defaults of the bridge's overloads. Static calls go to the inherited callMethod
 * with true first, plus the current thread and an undefined result handler where none is given.
 * Every newInstance overload ends in the full one, which makes no instance. Static properties read
 * as undefined, and writes to them are dropped.
 */
#include "runtime/bridge/nativeclassbridge.h"

#include "runtime/bridge/utils.h"

QJSValue NativeClassBridge::callStaticMethod(const QString& methodName)
{
    // With no parameters, an empty array is passed rather than undefined.
    return callMethod(true, methodName, emptyArray(), CurrentThread, QJSValue());
}

QJSValue NativeClassBridge::callStaticMethod(const QString& methodName, const QJSValue& parameters)
{
    return callMethod(true, methodName, parameters, CurrentThread, QJSValue());
}

QJSValue NativeClassBridge::callStaticMethod(const QString& methodName, const QJSValue& parameters, Thread thread)
{
    return callMethod(true, methodName, parameters, thread, QJSValue());
}

QJSValue NativeClassBridge::callStaticMethod(const QString& methodName, const QJSValue& parameters, Thread thread,
                                             const QJSValue& resultHandler)
{
    return callMethod(true, methodName, parameters, thread, resultHandler);
}

QJSValue NativeClassBridge::getStaticProperty(const QString& fieldName)
{
    Q_UNUSED(fieldName)
    return QJSValue();
}

void NativeClassBridge::setStaticProperty(const QString& fieldName, const QJSValue& value)
{
    Q_UNUSED(fieldName)
    Q_UNUSED(value)
}

QJSValue NativeClassBridge::newInstance()
{
    // Omitted arguments become an empty array, an empty constructor name, CurrentThread and an
    // undefined handler.
    return newInstance(emptyArray(), QString(""), CurrentThread, QJSValue());
}

QJSValue NativeClassBridge::newInstance(const QJSValue& parameters)
{
    return newInstance(parameters, QString(""), CurrentThread, QJSValue());
}

QJSValue NativeClassBridge::newInstance(const QJSValue& parameters, const QString& constructorName)
{
    return newInstance(parameters, constructorName, CurrentThread, QJSValue());
}

QJSValue NativeClassBridge::newInstance(const QJSValue& parameters, const QString& constructorName, Thread thread)
{
    return newInstance(parameters, constructorName, thread, QJSValue());
}

QJSValue NativeClassBridge::newInstance(const QJSValue& parameters, const QString& constructorName, Thread thread,
                                        const QJSValue& resultHandler)
{
    Q_UNUSED(parameters)
    Q_UNUSED(constructorName)
    Q_UNUSED(thread)
    if (resultHandler.isCallable())
        Utils::checkQmlError(QJSValue(resultHandler).call({QJSValue()}));
    return QJSValue();
}
