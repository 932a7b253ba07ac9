#pragma once

#include "runtime/gamenetwork/orderedjson.h"

#include <memory>
#include <utility>
#include <vector>

// A large game network reply read off the GUI thread: the reply and the level bodies it
// carries as JSON text (the "data" text of the record in "data", or of each record in
// "data.levels") are read on the worker's thread, in document order. On the engine's
// thread the reply becomes the script value JSON.parse would give, in steps (see
// OrderedJsonScriptBuilder); each record read gets its body as a hidden, one-time value
// under `levelBodyKey` (see LevelBody.js).
class GameNetworkReply
{
public:
    // Replies from this many characters on are read off the GUI thread.
    static constexpr qsizetype kThreadedSize = 256 * 1024;
    static const QString levelBodyKey;

    static GameNetworkReply parse(const QString& text);

    bool isValid() const { return m_reply.isValid(); }
    // Builds on until done or `clock` passed `budgetNs`; true when scriptValue() is complete.
    bool buildScriptValue(QJSEngine* engine, const QElapsedTimer& clock, qint64 budgetNs);
    QJSValue scriptValue() const { return m_value; }
    // All at once.
    QJSValue toScriptValue(QJSEngine* engine);

private:
    // The document being built: the reply, then each body.
    const OrderedJson& document(size_t index) const;
    void attachBodies(QJSEngine* engine);

    OrderedJson m_reply;
    // The bodies by the index of their record in "data.levels"; -1 for the record in "data".
    std::vector<std::pair<int, OrderedJson>> m_bodies;
    std::unique_ptr<OrderedJsonScriptBuilder> m_builder;
    // The documents built so far, the reply first.
    std::vector<QJSValue> m_built;
    QJSValue m_value;
};
