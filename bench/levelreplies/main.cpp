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

#include <algorithm>
#include <functional>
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

// Median ms of `rounds` calls of `work`, after one that warms up.
double medianMs(const std::function<void()>& work, QJSEngine& engine)
{
    std::vector<double> times;
    for (int round = 0; round <= 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        work();
        if (round > 0)
            times.push_back(clock.nsecsElapsed() / 1e6);
        engine.collectGarbage();
    }
    return bench::median(times);
}

void measure(QJSEngine& engine, const QString& what, const QString& body)
{
    const QString text = reply(body);
    const QJSValue jsonParse = engine.evaluate(QStringLiteral(
        "(function(text) { return JSON.parse(JSON.parse(text).data.levels[0].data) })"));
    const double threadMs = medianMs([&] { GameNetworkReply::parse(text); }, engine);
    // The steps of 8 ms that the decryption worker builds the script value in.
    std::vector<double> steps;
    const double builtMs = medianMs([&] {
        GameNetworkReply read = GameNetworkReply::parse(text);
        bool built = false;
        while (!built) {
            QElapsedTimer step;
            step.start();
            built = read.buildScriptValue(&engine, step, 8'000'000);
            steps.push_back(step.nsecsElapsed() / 1e6);
        }
    }, engine) - threadMs;
    const double plainMs = medianMs([&] { jsonParse.call({text}); }, engine);
    bench::printRatioRow(QStringLiteral("%1, reply and body: GUI thread in all, ms").arg(what), builtMs, plainMs, 0, 0,
                         QStringLiteral("read off the GUI thread in %1 ms").arg(qRound(threadMs)));
    bench::printRatioRow(QStringLiteral("%1, reply and body: longest GUI thread block, ms").arg(what),
                         *std::max_element(steps.begin(), steps.end()), plainMs, 0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QJSEngine engine;
    measure(engine, QStringLiteral("level of 10,000 entities"), levelBody(10000, 0));
    measure(engine, QStringLiteral("level of 24 MB"), levelBody(60000, 24 * 1000 * 1000));
    return 0;
}
