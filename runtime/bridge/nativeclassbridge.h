#pragma once

#include "runtime/bridge/nativeobjectbridge.h"

// A QML handle of a native class. The desktop has no native classes: static
// members answer undefined or do nothing, and no instance is ever made.
class NativeClassBridge : public NativeObjectBridge
{
    Q_OBJECT

public:
    using NativeObjectBridge::NativeObjectBridge;

    Q_INVOKABLE QJSValue callStaticMethod(const QString& methodName);
    Q_INVOKABLE QJSValue callStaticMethod(const QString& methodName, const QJSValue& parameters);
    Q_INVOKABLE QJSValue callStaticMethod(const QString& methodName, const QJSValue& parameters, Thread thread);
    Q_INVOKABLE QJSValue callStaticMethod(const QString& methodName, const QJSValue& parameters, Thread thread,
                                          const QJSValue& resultHandler);
    Q_INVOKABLE QJSValue getStaticProperty(const QString& fieldName);
    Q_INVOKABLE void setStaticProperty(const QString& fieldName, const QJSValue& value);
    Q_INVOKABLE QJSValue newInstance();
    Q_INVOKABLE QJSValue newInstance(const QJSValue& parameters);
    Q_INVOKABLE QJSValue newInstance(const QJSValue& parameters, const QString& constructorName);
    Q_INVOKABLE QJSValue newInstance(const QJSValue& parameters, const QString& constructorName, Thread thread);
    // Calls resultHandler, when callable, once with undefined; answers undefined.
    Q_INVOKABLE QJSValue newInstance(const QJSValue& parameters, const QString& constructorName, Thread thread,
                                     const QJSValue& resultHandler);
};
