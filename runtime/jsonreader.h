#pragma once

#include "runtime/gamenetwork/orderedjson.h"

#include <QJSValue>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <deque>
#include <memory>

// Reads JSON documents for script: a large one (a level) on a thread of the application's
// pool with the order-keeping reader, its script value then built on the engine's thread
// in steps of a few milliseconds (OrderedJsonScriptBuilder), so that frames go on
// meanwhile. A small one is read at once. Callbacks are called in the order of the calls,
// so a small document waits while a larger one asked for before is still being read;
// callbacks not called yet when the reader goes are dropped, and its reads still running
// are abandoned: they stop soon after, and the reader does not wait for them.
class JsonReader : public QObject
{
    Q_OBJECT
    // Texts and files from this many characters (bytes) on are read on the thread.
    Q_PROPERTY(int threadedSize READ threadedSize CONSTANT)

public:
    explicit JsonReader(QObject* parent = nullptr);
    ~JsonReader() override;

    static int threadedSize();
    // Documents asked for whose callback was not called yet.
    int pending() const { return int(m_documents.size()); }

    // callback(value, error): the value as JSON.parse gives it and "", or undefined and
    // what is wrong and where.
    Q_INVOKABLE void parse(const QString& text, const QJSValue& callback);
    // The same for the text of a file, named as FileUtils.readFile names it; a file that
    // cannot be read, or is no regular file (a FIFO would keep the read waiting for a
    // writer), is an error.
    Q_INVOKABLE void parseFile(const QString& file, const QJSValue& callback);
    // The same, on the thread, for the value of `key` in the table "settings" of the local
    // database `databaseName` (a `Storage`'s), read there too: a large value takes the
    // database far longer to hand over than to find.
    Q_INVOKABLE void parseStored(const QString& databaseName, const QString& key, const QJSValue& callback);

private:
    // What the reader shares with its reads on the pool.
    struct Shared
    {
        QMutex mutex;
        // Null once the reader is gone; a read posts its result to it under the mutex.
        JsonReader* reader = nullptr;
        std::atomic_bool abandoned = false;
    };

    struct Document
    {
        QJSValue callback;
        // Read on the thread and built in steps; a small one is built at once.
        bool large = false;
        // Set once read.
        std::shared_ptr<const OrderedJson> read;
        std::unique_ptr<OrderedJsonScriptBuilder> builder;
    };

    // The longest step of building a script value.
    static constexpr qint64 kStepNs = 8'000'000;

    // Reads the document that `load(abandoned)` gives, at once or on the pool.
    template<typename Load>
    void enqueue(bool large, Load load, const QJSValue& callback);
    // Calls the callbacks of the documents read, in order, as far as their values are built.
    void answerRead();
    void scheduleStep();

    std::deque<Document> m_documents;
    bool m_stepPending = false;
    // Callbacks are being called: a document asked for meanwhile is answered by that loop.
    bool m_answering = false;
    std::shared_ptr<Shared> m_shared;
};
