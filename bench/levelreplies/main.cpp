// Community level replies against JSON.parse, in the same run: what the GUI thread pays
// to take a game network reply that carries one large level, the reply and its level
// body read off the GUI thread and turned into script values there, against JSON.parse
// of the reply and of its body on the GUI thread. Two levels: 10,000 entities, and one of
// about 24 MB. Prints the medians of 5 rounds, their ratios, and the time on the
// reading thread as a note.
#include "benchsupport.h"
#include "runtime/gamenetwork/gamenetworkreply.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {

// A level body with `entities` entities of 12 values each, padded to `paddedSize` characters.
QString levelBody(int entities, qsizetype paddedSize)
{
    QString text = QStringLiteral(R"({"customLevelMetaData": {"levelBaseName": "DynamicLevel01"}, "entityData": {)");
    for (int i = 0; i < entities; ++i) {
        const QString id = QStringLiteral("box_%1").arg(i * 7919 % entities);
        text += QStringLiteral(R"(%1"%2": {"entityId": "%2", "entityType": "box", "variationType": "wood", )"
                               R"("x": %3.25, "y": %4.5, "rotation": %5, "health": %6, "label": "block %7", )"
                               R"("visible": true, "z": 0, "speed": 1.5, "tags": ["a", "b"]})")
                    .arg(i ? QStringLiteral(", ") : QString(), id).arg(i % 400).arg(i / 400).arg(i % 360)
                    .arg(i % 7).arg(i);
    }
    text += QStringLiteral(R"(}, "customData": {"pad": ")");
    text += QString(qMax<qsizetype>(0, paddedSize - text.size() - 3), u'x');
    text += QStringLiteral("\"}}");
    return text;
}

QString reply(const QString& body)
{
    const QJsonObject level{{QStringLiteral("id"), 7}, {QStringLiteral("name"), QStringLiteral("Large")},
                            {QStringLiteral("data"), body}};
    const QJsonObject data{{QStringLiteral("levels"), QJsonArray{level}}, {QStringLiteral("page"), 1}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("status"), QStringLiteral("success")},
                                                       {QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact));
}

double elapsedMs(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

void measure(QJSEngine& engine, const QString& what, const QString& text)
{
    const QJSValue plainParse = engine.evaluate(QStringLiteral(
        "(function(text) { const reply = JSON.parse(text);"
        " return Object.keys(JSON.parse(reply.data.levels[0].data).entityData).length })"));
    const QJSValue takeBody = engine.evaluate(QStringLiteral(
        "(function(reply) { return Object.keys(reply.data.levels[0].__levelBody.value.entityData).length })"));
    std::vector<double> gui, plain, thread;
    for (int round = 0; round <= 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        const GameNetworkReply read = GameNetworkReply::parse(text);
        const double threadMs = elapsedMs(clock);
        clock.restart();
        const int ours = takeBody.call({read.toScriptValue(&engine)}).toInt();
        const double guiMs = elapsedMs(clock);
        engine.collectGarbage();
        clock.restart();
        const int theirs = plainParse.call({text}).toInt();
        const double plainMs = elapsedMs(clock);
        engine.collectGarbage();
        if (ours != theirs || ours == 0)
            qFatal("the level was read differently: %d against %d entities", ours, theirs);
        if (round == 0)
            continue;
        gui.push_back(guiMs);
        plain.push_back(plainMs);
        thread.push_back(threadMs);
    }
    bench::printRatioRow(QStringLiteral("%1: GUI thread, ms").arg(what), bench::median(gui), bench::median(plain), 0,
                         0, QStringLiteral("read off the GUI thread in %1 ms").arg(qRound(bench::median(thread))));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QJSEngine engine;
    measure(engine, QStringLiteral("level reply of 10,000 entities"), reply(levelBody(10000, 0)));
    measure(engine, QStringLiteral("level reply of 24 MB"), reply(levelBody(60000, 24 * 1000 * 1000)));
    return 0;
}
