#pragma once

#include <QJSValue>
#include <QObject>

class QJSEngine;

namespace HttpKit {

// The `Promise` singleton: where it shadows the JavaScript Promise constructor in
// QML, it offers the same static functions and `create(executor)` in place of
// `new Promise(executor)`, all made by the engine's own promises.
class PromiseModule : public QObject
{
    Q_OBJECT

public:
    explicit PromiseModule(QJSEngine* engine, QObject* parent = nullptr);

    Q_INVOKABLE QJSValue create(const QJSValue& executor);
    Q_INVOKABLE QJSValue resolve(const QJSValue& value);
    Q_INVOKABLE QJSValue reject(const QJSValue& reason);
    Q_INVOKABLE QJSValue all(const QJSValue& promises);
    Q_INVOKABLE QJSValue race(const QJSValue& promises);

private:
    QJSValue callStatic(const char* name, const QJSValue& argument);

    QJSEngine* m_engine;
};

} // namespace HttpKit
