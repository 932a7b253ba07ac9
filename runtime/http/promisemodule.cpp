/*
 * Forwards each call to the engine's global Promise constructor, looked up anew on every call, so
 * every result is an ordinary engine promise.
 */
#include "runtime/http/promisemodule.h"

#include <QJSEngine>

namespace HttpKit {

PromiseModule::PromiseModule(QJSEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
}

QJSValue PromiseModule::create(const QJSValue& executor)
{
    // Promise must be called as a constructor, hence callAsConstructor rather than call.
    return m_engine->globalObject().property(QStringLiteral("Promise")).callAsConstructor({executor});
}

QJSValue PromiseModule::resolve(const QJSValue& value)
{
    return callStatic("resolve", value);
}

QJSValue PromiseModule::reject(const QJSValue& reason)
{
    return callStatic("reject", reason);
}

QJSValue PromiseModule::all(const QJSValue& promises)
{
    return callStatic("all", promises);
}

QJSValue PromiseModule::race(const QJSValue& promises)
{
    return callStatic("race", promises);
}

QJSValue PromiseModule::callStatic(const char* name, const QJSValue& argument)
{
    const QJSValue constructor = m_engine->globalObject().property(QStringLiteral("Promise"));
    // Called with the constructor as this, because resolve, reject, all and race build their
    // results through this.
    return constructor.property(QLatin1String(name)).callWithInstance(constructor, {argument});
}

} // namespace HttpKit
