/*
 * Reads a large reply and the level bodies nested in it as JSON text, then turns them into script
 * values in steps that can be resumed. parse collects bodies from data.data and from each
 * data.levels[i].data as (index, document) pairs. buildScriptValue builds the reply and then each
 * body, one OrderedJsonScriptBuilder at a time, keeping finished values in m_built. Once every
 * value is built, attachBodies hangs each body on its record.
 */
#include "runtime/gamenetwork/gamenetworkreply.h"

#include <QJSEngine>

#include <limits>

const QString GameNetworkReply::levelBodyKey = QStringLiteral("__levelBody");

namespace {

const OrderedJson* levelBodyText(const OrderedJson* record)
{
    if (!record || record->kind() != OrderedJson::Kind::Object)
        return nullptr;
    const OrderedJson* body = record->member(QStringLiteral("data"));
    // Only a string counts as a body's text; a record whose data is an object, or missing, carries
    // no body.
    return body && body->kind() == OrderedJson::Kind::String ? body : nullptr;
}

} // namespace

GameNetworkReply GameNetworkReply::parse(const QString& text)
{
    GameNetworkReply parsed;
    parsed.m_reply = OrderedJson::parse(text);
    const OrderedJson* data = parsed.m_reply.kind() == OrderedJson::Kind::Object
        ? parsed.m_reply.member(QStringLiteral("data")) : nullptr;
    if (!data || data->kind() != OrderedJson::Kind::Object)
        return parsed;
    if (const OrderedJson* body = levelBodyText(data))
        parsed.m_bodies.emplace_back(-1, OrderedJson::parse(body->text()));
    const OrderedJson* levels = data->member(QStringLiteral("levels"));
    if (!levels || levels->kind() != OrderedJson::Kind::Array)
        return parsed;
    for (size_t i = 0; i < levels->elements().size(); ++i) {
        if (const OrderedJson* body = levelBodyText(&levels->elements()[i]))
            parsed.m_bodies.emplace_back(int(i), OrderedJson::parse(body->text()));
    }
    return parsed;
}

const OrderedJson& GameNetworkReply::document(size_t index) const
{
    // Index 0 is the reply and index i is the body at m_bodies[i - 1], matching the positions in
    // m_built.
    return index == 0 ? m_reply : m_bodies[index - 1].second;
}

bool GameNetworkReply::buildScriptValue(QJSEngine* engine, const QElapsedTimer& clock, qint64 budgetNs)
{
    // Resumes where the last call stopped: m_builder keeps its half-built document across calls
    // that ran out of time.
    while (m_built.size() <= m_bodies.size()) {
        if (!m_builder)
            m_builder = std::make_unique<OrderedJsonScriptBuilder>(engine, document(m_built.size()));
        if (!m_builder->build(clock, budgetNs))
            return false;
        m_built.push_back(m_builder->value());
        m_builder.reset();
    }
    // m_value is undefined until the first call that completes, so the bodies are attached once
    // even if this is called again.
    if (m_value.isUndefined())
        attachBodies(engine);
    return true;
}

QJSValue GameNetworkReply::toScriptValue(QJSEngine* engine)
{
    QElapsedTimer clock;
    clock.start();
    buildScriptValue(engine, clock, std::numeric_limits<qint64>::max());
    return m_value;
}

void GameNetworkReply::attachBodies(QJSEngine* engine)
{
    m_value = m_built.front();
    if (m_bodies.empty())
        return;
    // Hidden from keys and JSON.stringify; a reader deletes it once taken.
    const QJSValue attach = engine->evaluate(QStringLiteral(
        "(function(record, body) { Object.defineProperty(record, '%1', "
        "{value: body, writable: true, enumerable: false, configurable: true}) })").arg(levelBodyKey));
    const QJSValue data = m_value.property(QStringLiteral("data"));
    const QJSValue levels = data.property(QStringLiteral("levels"));
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        const auto& [index, body] = m_bodies[i];
        QJSValue taken = engine->newObject();
        if (body.isValid())
            taken.setProperty(QStringLiteral("value"), m_built[i + 1]);
        else
            taken.setProperty(QStringLiteral("error"), body.error());
        // A body that failed to parse gets its error message under `error` instead of a `value`.
        attach.call({index < 0 ? data : levels.property(quint32(index)), taken});
    }
}
