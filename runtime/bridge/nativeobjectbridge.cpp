/*
 * Lets QML call methods on a QObject and read and write its properties. Every callMethod overload
 * fills in defaults and hands off to the five-argument one. That one invokes the method directly
 * and converts its QVariant result with the engine from scriptEngine. Each path first checks that
 * the object still exists.
 */
#include "runtime/bridge/nativeobjectbridge.h"

#include "runtime/bridge/utils.h"
#include "runtime/scriptarrays.h"

#include <QJSEngine>
#include <QQmlEngine>

NativeObjectBridge::NativeObjectBridge(QObject* object, QObject* parent)
    : QObject(parent)
    , m_object(object)
{
}

// Prefers the bridge's own engine and falls back to the wrapped object's. Null when neither
// belongs to one.
QJSEngine* NativeObjectBridge::scriptEngine() const
{
    if (QJSEngine* engine = qjsEngine(this))
        return engine;
    return m_object ? qjsEngine(m_object) : nullptr;
}

QJSValue NativeObjectBridge::emptyArray() const
{
    QJSEngine* engine = scriptEngine();
    // The parameters the one-argument callMethod passes. Undefined without an engine.
    return engine ? engine->newArray() : QJSValue();
}

QJSValue NativeObjectBridge::callMethod(const QString& methodName)
{
    return callMethod(false, methodName, emptyArray(), CurrentThread, QJSValue());
}

QJSValue NativeObjectBridge::callMethod(const QString& methodName, const QJSValue& parameters)
{
    return callMethod(false, methodName, parameters, CurrentThread, QJSValue());
}

QJSValue NativeObjectBridge::callMethod(const QString& methodName, const QJSValue& parameters, Thread thread)
{
    return callMethod(false, methodName, parameters, thread, QJSValue());
}

QJSValue NativeObjectBridge::callMethod(const QString& methodName, const QJSValue& parameters, Thread thread,
                                        const QJSValue& resultHandler)
{
    return callMethod(false, methodName, parameters, thread, resultHandler);
}

QJSValue NativeObjectBridge::callMethod(bool isStatic, const QString& methodName, const QJSValue& parameters,
                                        Thread thread, const QJSValue& resultHandler)
{
    Q_UNUSED(isStatic)
    Q_UNUSED(thread)
    QJSValue result;
    QJSEngine* engine = scriptEngine();
    // With the object gone or no engine, result stays undefined, yet a callable handler below
    // still receives it.
    if (m_object && engine) {
        QVariant returned;
        // Runs synchronously on this thread. The name must match an invokable taking exactly one
        // QJSValue and returning a QVariant.
        QMetaObject::invokeMethod(m_object, methodName.toLocal8Bit().constData(), Qt::DirectConnection,
                                  Q_RETURN_ARG(QVariant, returned), Q_ARG(QJSValue, parameters));
        result = engine->toScriptValue(returned);
    }
    if (resultHandler.isCallable())
        Utils::checkQmlError(QJSValue(resultHandler).call({result}));
    return result;
}

QJSValue NativeObjectBridge::getClass()
{
    return QJSValue();
}

QJSValue NativeObjectBridge::getProperty(const QString& propertyName)
{
    QJSEngine* engine = scriptEngine();
    if (!m_object || !engine)
        return QJSValue();
    return engine->toScriptValue(m_object->property(propertyName.toUtf8().constData()));
}

void NativeObjectBridge::setProperty(const QString& propertyName, const QJSValue& propertyValue)
{
    if (!m_object)
        return;
    // The property is written only when ScriptArrays::plainValue yields a value; otherwise it
    // keeps its old one.
    if (const std::optional<QVariant> plain = ScriptArrays::plainValue(propertyValue, "NativeObject.setProperty()"))
        m_object->setProperty(propertyName.toUtf8().constData(), *plain);
}

QObject* NativeObjectBridge::wrap(const QJSValue& value, QQmlEngine* engine)
{
    Q_UNUSED(engine)
    return value.toQObject();
}
