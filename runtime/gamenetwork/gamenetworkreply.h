#pragma once

#include "runtime/gamenetwork/orderedjson.h"

#include <utility>
#include <vector>

// A large game network reply read off the GUI thread: the reply and the level bodies it
// carries as JSON text (the "data" text of the record in "data", or of each record in
// "data.levels") are read on the worker's thread, in document order. On the engine's
// thread toScriptValue() gives the reply as JSON.parse would; each record read gets its
// body as a hidden, one-time value under `levelBodyKey` (see LevelBody.js).
class GameNetworkReply
{
public:
    // Replies from this many characters on are read off the GUI thread.
    static constexpr qsizetype kThreadedSize = 256 * 1024;
    static const QString levelBodyKey;

    static GameNetworkReply parse(const QString& text);

    bool isValid() const { return m_reply.isValid(); }
    QJSValue toScriptValue(QJSEngine* engine) const;

private:
    OrderedJson m_reply;
    // The bodies by the index of their record in "data.levels"; -1 for the record in "data".
    std::vector<std::pair<int, OrderedJson>> m_bodies;
};
