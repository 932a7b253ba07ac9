// A new device joins a game network user whose WebStorage holds K = 10, 100 and 1,000
// keys: the requests and the time from the sign-in notice until initiallyInServerSync,
// against the fewest requests that fetch the same data through the same transport in
// the same run: the index read followed by one read of all K keys. A store that wrote
// back every value it read would send 2K + 2 requests. Median of the rounds.
//
//   bench_webstoragejoin [rounds, default 3]
#include "benchsupport.h"
#include "runtime/daxumapplication.h"
#include "gamenetworkemulator.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <vector>

namespace {

// %1 is replaced by the source directory before compiling, so both imports reach folders of the
// source tree. join() measures from synchAllStorages() until initiallyInServerSync of a fresh
// WebStorage changes. plain() chains two get_data requests: the index key, then every key.
const char* const kDocument = R"(
import QtQuick
import Daxum
import "file://%1/qml/DaxumGames/gamenetwork"
import "file://%1/tests/qml/gamenetwork"

Item {
    id: root
    property alias client: client
    property var storage: null
    property double startedAt: 0
    property double doneAt: 0

    GameNetworkStandIn { id: client }

    Component {
        id: storageComponent
        WebStorage { gameNetworkItem: client }
    }

    function join(name) {
        if (storage) {
            // Deletion is deferred: the old store must not hear this sign-in notice.
            storage.gameNetworkItem = undefined
            storage.destroy()
        }
        doneAt = 0
        storage = storageComponent.createObject(root, {"databaseName": name})
        storage.initiallyInServerSyncChanged.connect(() => doneAt = Date.now())
        startedAt = Date.now()
        client.synchAllStorages()
    }

    function plain(name, keys) {
        doneAt = 0
        startedAt = Date.now()
        client.api.getValue({"action": "get_data", "keys": [name + "____allKeys"], "callback": () => {
            client.api.getValue({"action": "get_data", "keys": keys, "callback": () => doneAt = Date.now()})
        }})
    }
}
)";

// Seeds count records named name_key0 up and one index record that maps each key to its updatedAt.
// The index record is stored under name____allKeys and dated a day after the entries. Entry times
// encode i as minutes and seconds after ten: i = 75 gives 10:01:15. Returns the keys for plain().
QStringList seed(GameNetworkEmulator& emulator, int user, const QString& name, int count)
{
    QVariantList records;
    QVariantMap index;
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        const QString key = QStringLiteral("%1_key%2").arg(name).arg(i);
        const QString time = QStringLiteral("2030-01-01T10:%1:%2Z").arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        records.append(QVariantMap{{"user", user}, {"key", key}, {"updatedAt", time},
                                   {"value", QStringLiteral("{\"level\":%1,\"name\":\"entry %1\",\"done\":true}").arg(i)}});
        index.insert(key, QVariantMap{{"updatedAt", time}});
        keys.append(key);
    }
    records.append(QVariantMap{{"user", user}, {"key", name + QStringLiteral("____allKeys")},
                               {"updatedAt", "2030-01-02T00:00:00Z"},
                               {"value", QString::fromUtf8(QJsonDocument::fromVariant(index).toJson(QJsonDocument::Compact))}});
    emulator.control(QStringLiteral("POST"), QStringLiteral("seed"), QVariantMap{{"records", records}});
    return keys;
}

int requestsSince(GameNetworkEmulator& emulator)
{
    // Counts the requests the emulator logged, then clears the log, so each call counts only the
    // requests since the previous call.
    const int count = emulator.control(QStringLiteral("GET"), QStringLiteral("requests")).toList().size();
    emulator.control(QStringLiteral("DELETE"), QStringLiteral("requests"));
    return count;
}

// Passes one or two QVariant arguments, depending on whether keys is given. It waits up to 120 s
// for doneAt and returns -1 on timeout; that -1 then enters the median like any other round.
double run(QObject* root, const char* function, const QVariant& name, const QVariant& keys = QVariant())
{
    if (keys.isValid())
        QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, name), Q_ARG(QVariant, keys));
    else
        QMetaObject::invokeMethod(root, function, Q_ARG(QVariant, name));
    if (!bench::waitUntil([root] { return root->property("doneAt").toDouble() > 0; }, 120000))
        return -1;
    return root->property("doneAt").toDouble() - root->property("startedAt").toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen, with local databases of this run only.
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);

    GameNetworkEmulator emulator;
    if (!emulator.start(false, true))
        return 1;
    // Seeds one user with the single device id "d" and reads its numeric user id from the
    // response's users map under the same ref.
    const int user = emulator.control(QStringLiteral("POST"), QStringLiteral("seed"),
                     QVariantMap{{"users", QVariantList{QVariantMap{{"ref", "ann"}, {"deviceIds", QStringList{"d"}}}}}})
                         .toMap().value(QStringLiteral("users")).toMap().value(QStringLiteral("ann")).toInt();

    DaxumApplication daxum;
    QQmlEngine engine;
    // The WebStorage databases live under the temporary home, so each join starts with no local
    // copy.
    engine.setOfflineStoragePath(home.filePath(QStringLiteral("storage")));
    daxum.initialize(&engine);
    const std::unique_ptr<QObject> root
        = bench::createFromDocument(engine, QString::fromUtf8(kDocument).arg(QStringLiteral(DAXUM_SOURCE_DIR)).toUtf8());
    if (!root)
        return 1;
    QObject* client = root->property("client").value<QObject*>();
    QMetaObject::invokeMethod(client, "connectTo", Q_ARG(QVariant, QVariant::fromValue<QObject*>(&emulator)));
    QMetaObject::invokeMethod(client, "signIn", Q_ARG(QVariant, QStringLiteral("d")));
    QObject* api = client->property("api").value<QObject*>();
    if (!bench::waitUntil([api] { return api->property("authenticated").toBool(); }, 10000))
        return 1;

    // At least one round; "0" or text that is not a number gives 1.
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 3;
    for (int count : {10, 100, 1000}) {
        std::vector<double> joined, plain;
        int joinRequests = 0;
        int plainRequests = 0;
        for (int round = 0; round < rounds; ++round) {
            // A new name per count and round gives each round its own seeded keys and a database
            // the device has never held.
            const QString name = QStringLiteral("join%1r%2").arg(count).arg(round);
            const QStringList keys = seed(emulator, user, name, count);
            // Discards the requests made while seeding, so the next count covers plain() alone.
            requestsSince(emulator);
            plain.push_back(run(root.get(), "plain", name, keys));
            plainRequests = requestsSince(emulator);
            // plain runs first, on the same seed. The request counts keep only the last round's
            // values, because each round overwrites them.
            joined.push_back(run(root.get(), "join", name));
            joinRequests = requestsSince(emulator);
        }
        const double joinMs = bench::median(joined);
        const double plainMs = bench::median(plain);
        // The third column states the write-back count for comparison: 202 requests for 100 keys.
        bench::printRatioRow(QStringLiteral("new device joins %1 keys: requests").arg(count), joinRequests,
                             plainRequests, 0, 0, QStringLiteral("with write-backs: %1").arg(2 * count + 2));
        // The aim holds for the largest store, where the time per key weighs most.
        bench::printRatioRow(QStringLiteral("new device joins %1 keys: ms until initiallyInServerSync").arg(count),
                             joinMs, plainMs, 1, count == 1000 ? 5 : 0);
    }
    // Stops the emulator before the application object and the engine go out of scope.
    emulator.stop();
    return 0;
}
