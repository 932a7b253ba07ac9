#pragma once

#include <QJSValue>
#include <QObject>

class QJSEngine;

// The script engine's heap, for tests that count the work of script code by the objects
// it makes: work done one character at a time in script makes objects with every
// character, work done natively does not.
class ScriptHeap : public QObject
{
    Q_OBJECT

public:
    explicit ScriptHeap(QJSEngine* engine);

    // How many objects of the engine's heap `work` made; garbage collection runs as ever.
    Q_INVOKABLE double allocationsBy(const QJSValue& work);

private:
    QJSEngine* m_engine;
};
