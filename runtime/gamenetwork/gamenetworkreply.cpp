#include "runtime/gamenetwork/gamenetworkreply.h"

#include <QJSEngine>

const QString GameNetworkReply::levelBodyKey = QStringLiteral("__levelBody");

namespace {

const OrderedJson* levelBodyText(const OrderedJson* record)
{
    if (!record || record->kind() != OrderedJson::Kind::Object)
        return nullptr;
    const OrderedJson* body = record->member(QStringLiteral("data"));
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

QJSValue GameNetworkReply::toScriptValue(QJSEngine* engine) const
{
    QJSValue reply = m_reply.toScriptValue(engine);
    if (m_bodies.empty())
        return reply;
    // Hidden from keys and JSON.stringify; a reader deletes it once taken.
    const QJSValue attach = engine->evaluate(QStringLiteral(
        "(function(record, body) { Object.defineProperty(record, '%1', "
        "{value: body, writable: true, enumerable: false, configurable: true}) })").arg(levelBodyKey));
    const QJSValue data = reply.property(QStringLiteral("data"));
    const QJSValue levels = data.property(QStringLiteral("levels"));
    for (const auto& [index, body] : m_bodies) {
        QJSValue taken = engine->newObject();
        if (body.isValid())
            taken.setProperty(QStringLiteral("value"), body.toScriptValue(engine));
        else
            taken.setProperty(QStringLiteral("error"), body.error());
        attach.call({index < 0 ? data : levels.property(quint32(index)), taken});
    }
    return reply;
}
