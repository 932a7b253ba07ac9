#pragma once

#include <QElapsedTimer>
#include <QJSValue>
#include <QString>

#include <atomic>
#include <vector>

class QJSEngine;

// A JSON document read on any thread into values that keep the order in which object
// keys are written, and turned into script values on the engine's thread. Script code
// creates a level's entities in the order of its keys, which a QJsonObject (sorted keys)
// would lose. The script values are what JSON.parse gives: numbers are doubles, a key
// written twice keeps its first place and its last value, and a "__proto__" key is an
// own property that never changes the object's prototype.
class OrderedJson
{
public:
    enum class Kind : quint8 { Null, False, True, Number, String, Array, Object };

    // Reads the whole text; on failure the value is null and error() says what and where.
    // A read whose `abandoned` becomes true stops soon after and fails.
    static OrderedJson parse(const QString& text, const std::atomic_bool* abandoned = nullptr);
    // A document that could not be read, for `error`.
    static OrderedJson failed(const QString& error);
    // The value of `text` as the script engine's JSON.parse gives it, or the SyntaxError
    // that JSON.parse throws ("JSON.parse: Parse error"). Every text from outside is
    // parsed so: the engine's own JSON.parse ends the process on an array of about half
    // a million elements.
    static QJSValue parseForScript(QJSEngine* engine, const QString& text);

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    Kind kind() const { return m_kind; }
    // The element or the member's value called `key` (the last one written), or nullptr.
    const OrderedJson* member(const QString& key) const;
    const std::vector<OrderedJson>& elements() const { return m_values; }
    QString text() const { return m_text; }

    QJSValue toScriptValue(QJSEngine* engine) const;

private:
    friend class OrderedJsonReader;
    friend class OrderedJsonScriptBuilder;

    Kind m_kind = Kind::Null;
    // A number written without point or exponent that JSON.parse keeps as an int.
    bool m_integer = false;
    double m_number = 0;
    // The text of a string.
    QString m_text;
    // The elements of an array or the values of an object, in document order.
    std::vector<OrderedJson> m_values;
    // An object's keys, index for index with m_values.
    std::vector<QString> m_keys;
    QString m_error;
};

// Builds the script value of a document in steps, so that a large document holds the
// engine's thread for no longer than a step at a time. Each object or array is put in
// its place when it is made and filled afterwards, so keys keep their order. The
// document must outlive the builder.
class OrderedJsonScriptBuilder
{
public:
    OrderedJsonScriptBuilder(QJSEngine* engine, const OrderedJson& document);

    // Builds on until done or `clock` passed `budgetNs`; true when done.
    bool build(const QElapsedTimer& clock, qint64 budgetNs);
    QJSValue value() const { return m_value; }

private:
    struct Open
    {
        const OrderedJson* node;
        QJSValue value;
        size_t next = 0;
    };

    QJSValue made(const OrderedJson& node);
    void put(Open& container, size_t index, const QJSValue& value);

    QJSEngine* m_engine;
    QJSValue m_value;
    // The objects and arrays not filled yet, innermost last.
    std::vector<Open> m_open;
    QJSValue m_ownProtoKey;
};
