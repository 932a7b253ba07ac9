// Four multiplayer clients meet in a room of the real-time room server
// (tools/realtime-emulator) and pass turns: the time from the first `joinOrCreateGame()`
// until every client reported `initFinished`, and the turn round trips per second (a
// client that does not lead asks with code 128, the leader answers with 127 and the
// asker sees its turn change). Each client is a full game network client and
// multiplayer item in a QQmlEngine of its own, signed in to the game network emulator
// as a user of its own. The clients join one after the other: a client that joins
// before the leader published the previous joiner's slot leaves again, by design. The
// baseline sends the same joins and events with bare QWebSocket clients to the same
// room server in the same run: the lobby, the creator's failed random joins, the
// room, the leader's slot order after each join. Median of 5 rounds after one to warm up.
#include "benchsupport.h"
#include "runtime/daxumapplication.h"
#include "gamenetworkemulator.h"
#include "realtimeemulator.h"
#include "runtime/system.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QWebSocket>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int clientCount = 4;
const int rounds = 5;
const int turnRoundTrips = 300;
const QString appKey = QStringLiteral("bench-turns");

const char* const kDocument = R"(
import QtQuick
import Daxum

Item {
    id: gameWindow
    property alias multiplayer: multiplayer
    property alias gameNetwork: gameNetwork
    property int initFinishedCount: 0
    property int turnsStarted: 0

    DaxumGameNetwork {
        id: gameNetwork
        gameId: %1
        secret: "%2"
        hostingUrl: "%3"
        user.deviceId: "%4"
    }

    DaxumMultiplayer {
        id: multiplayer
        gameNetworkItem: gameNetwork
        appKey: "%5"
        playerCount: %6
        onInitFinished: ++gameWindow.initFinishedCount
        onTurnStarted: ++gameWindow.turnsStarted
    }
}
)";

// One player: a game network client and a multiplayer item in an engine of their own.
struct Player
{
    std::unique_ptr<DaxumApplication> daxum;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;

    QObject* multiplayer() const { return root->property("multiplayer").value<QObject*>(); }
    QObject* user() const
    {
        return root->property("gameNetwork").value<QObject*>()->property("user").value<QObject*>();
    }
    int initFinished() const { return root->property("initFinishedCount").toInt(); }
    int turnsStarted() const { return root->property("turnsStarted").toInt(); }
    QString state() const { return multiplayer()->property("state").toString(); }
    void call(const char* function) const { QMetaObject::invokeMethod(multiplayer(), function); }
    // Asks for (or, on the leader, moves) the next turn.
    void triggerNextTurn() const
    {
        QMetaObject::invokeMethod(multiplayer(), "triggerNextTurn", Q_ARG(QVariant, QVariant()));
    }
    // The leader's slot order has reached this client and holds it.
    bool inSharedSlotOrder() const
    {
        QVariant ids;
        QMetaObject::invokeMethod(multiplayer(), "getCustomGamePropertyOrElse", Q_RETURN_ARG(QVariant, ids),
                                  Q_ARG(QVariant, QStringLiteral("allPlayerIdsIncludingAutoOnServer")),
                                  Q_ARG(QVariant, QVariantList()));
        return ids.toList().contains(user()->property("userId"));
    }
};

std::unique_ptr<Player> createPlayer(GameNetworkEmulator& gameNetwork, const QTemporaryDir& home, int index)
{
    auto player = std::make_unique<Player>();
    // The identifier names the local databases: Qt keeps one connection per database name
    // for the whole process, so each player needs names of its own.
    System::setConfigValue(QStringLiteral("identifier"), QStringLiteral("bench-player-%1").arg(index));
    player->daxum = std::make_unique<DaxumApplication>();
    player->engine = std::make_unique<QQmlEngine>();
    player->engine->setOfflineStoragePath(home.filePath(QStringLiteral("storage%1").arg(index)));
    player->daxum->initialize(player->engine.get());
    QQmlComponent component(player->engine.get());
    const QString document = QString::fromUtf8(kDocument)
                                 .arg(gameNetwork.demoGameId())
                                 .arg(gameNetwork.demoSecret(), gameNetwork.address() + QStringLiteral("/api/"),
                                      QStringLiteral("bench-device-%1").arg(index), appKey)
                                 .arg(clientCount);
    component.setData(document.toUtf8(), QUrl(QStringLiteral("file:///bench-player%1.qml").arg(index)));
    player->root.reset(component.create());
    if (!player->root)
        qFatal("%s", qPrintable(component.errorString()));
    return player;
}

// Milliseconds until all players joined one room: the first creates it, the others find it.
double joinAll(const std::vector<std::unique_ptr<Player>>& players)
{
    QElapsedTimer timer;
    timer.start();
    for (size_t i = 0; i < players.size(); ++i) {
        const Player& player = *players[i];
        player.call("joinOrCreateGame");
        const bool joined = bench::waitUntil([&] {
            return player.initFinished() > 0 && (i == 0 || player.inSharedSlotOrder());
        }, 30000);
        if (!joined)
            qFatal("client %d did not enter the room (state %s)", int(i), qPrintable(player.state()));
    }
    return timer.nsecsElapsed() / 1e6;
}

// Turn round trips per second, asked by a player that does not lead.
double turnsPerSecond(const std::vector<std::unique_ptr<Player>>& players)
{
    const auto asker = std::find_if(players.begin(), players.end(), [](const auto& player) {
        return !player->multiplayer()->property("amLeader").toBool();
    });
    if (asker == players.end())
        qFatal("every client leads");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < turnRoundTrips; ++i) {
        const int expected = (*asker)->turnsStarted() + 1;
        (*asker)->triggerNextTurn();
        if (!bench::waitUntil([&] { return (*asker)->turnsStarted() >= expected; }, 10000))
            qFatal("a turn request got no answer");
    }
    return turnRoundTrips / (timer.nsecsElapsed() / 1e9);
}

void leaveAll(const std::vector<std::unique_ptr<Player>>& players, RealtimeEmulator& roomServer)
{
    for (const auto& player : players) {
        player->call("leaveGame");
        player->root->setProperty("initFinishedCount", 0);
    }
    const bool left = bench::waitUntil([&] {
        return roomServer.control(QStringLiteral("GET"), QStringLiteral("actors")).toList().isEmpty();
    }, 10000);
    if (!left)
        qFatal("the clients did not leave");
}

// --- the baseline: bare QWebSocket clients ----------------------------------------------------

// A bare client of the room server's protocol.
class BareClient
{
public:
    explicit BareClient(const QString& url)
    {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(QStringLiteral("op")))
                m_reply = message;
            else if (onEvent)
                onEvent(message);
        });
        m_socket.open(QUrl(url));
        if (!bench::waitUntil([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 10000))
            qFatal("a bare client could not connect");
    }

    // Sends a request and waits for its reply; its error code.
    int request(const QJsonObject& body)
    {
        m_reply = QJsonObject();
        send(body);
        if (!bench::waitUntil([this] { return !m_reply.isEmpty(); }, 10000))
            qFatal("the room server did not answer");
        return m_reply.value(QStringLiteral("errorCode")).toInt();
    }

    void send(const QJsonObject& body)
    {
        m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Compact)));
    }

    std::function<void(const QJsonObject& event)> onEvent;

private:
    QWebSocket m_socket;
    QJsonObject m_reply;
};

QJsonObject randomJoin()
{
    return {{"op", "joinRandomRoom"}, {"lobbyName", "LOBBY"},
            {"sqlLobbyFilter", "C1 = 1  AND C0 >= -1 AND C0 <= -1"}};
}

// The requests of one client's joinOrCreateGame(): connect and lobby, then random joins;
// the room's creator fails as often as the multiplayer client's default attempts do.
void bareJoin(BareClient& client, int index, bool creates)
{
    client.request({{"op", "connect"}, {"appId", appKey + "-bare"}, {"appVersion", "1.0.0"}, {"region", "eu"},
                    {"name", QStringLiteral("bare %1").arg(index)},
                    {"properties", QJsonObject{{"zmgn", index + 1}, {"ranking", -1}}}});
    client.request({{"op", "joinLobby"}, {"lobbyName", "LOBBY"}});
    if (!creates) {
        if (client.request(randomJoin()) != 0)
            qFatal("a bare client found no room");
        return;
    }
    for (int attempt = 0; attempt < 6; ++attempt)
        client.request(randomJoin());
    const QJsonObject properties{{"anonymousPlayers", true}, {"C0", -1}, {"C1", 1}};
    client.request({{"op", "createRoom"}, {"name", ""}, {"maxPlayers", clientCount}, {"lobbyName", "LOBBY"},
                    {"customGameProperties", properties},
                    {"propsListedInLobby", QJsonArray{"anonymousPlayers", "C0", "C1"}}});
}

bool isEvent(const QJsonObject& message, const char* name)
{
    return message.value(QStringLiteral("event")).toString() == QLatin1String(name);
}

// The leader answers every join with the slot order; each joiner waits for it.
double bareJoinAll(std::vector<std::unique_ptr<BareClient>>& clients, const QString& url)
{
    QJsonArray slotOrder{1, -2, -3, -4};
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < clientCount; ++i) {
        clients.push_back(std::make_unique<BareClient>(url));
        BareClient& client = *clients.back();
        if (i == 0) {
            client.onEvent = [&](const QJsonObject& message) {
                if (!isEvent(message, "actorJoin") || message.value("actor")["actorNr"].toInt() == 1)
                    return;
                slotOrder[message.value("actor")["actorNr"].toInt() - 1] =
                    message.value("actor")["properties"]["zmgn"];
                clients[0]->send({{"op", "setRoomProperties"},
                                  {"properties", QJsonObject{{"allPlayerIdsIncludingAutoOnServer", slotOrder}}}});
            };
        }
        bool ordered = false;
        if (i > 0)
            client.onEvent = [&](const QJsonObject& message) { ordered = ordered || isEvent(message, "roomProperties"); };
        bareJoin(client, i, i == 0);
        if (i > 0 && !bench::waitUntil([&] { return ordered; }, 10000))
            qFatal("a bare client got no slot order");
        if (i > 0)
            client.onEvent = nullptr;
    }
    clients[0]->onEvent = nullptr;
    return timer.nsecsElapsed() / 1e6;
}

double bareTurnsPerSecond(std::vector<std::unique_ptr<BareClient>>& clients)
{
    BareClient& leader = *clients[0];
    BareClient& asker = *clients[1];
    leader.onEvent = [&](const QJsonObject& event) {
        if (isEvent(event, "custom") && event.value("code").toInt() == 128)
            leader.send({{"op", "raiseEvent"}, {"code", 127}, {"content", 2}});
    };
    int answers = 0;
    asker.onEvent = [&](const QJsonObject& event) {
        if (isEvent(event, "custom") && event.value("code").toInt() == 127)
            ++answers;
    };
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < turnRoundTrips; ++i) {
        const int expected = answers + 1;
        asker.send({{"op", "raiseEvent"}, {"code", 128}, {"content", QJsonValue()}});
        if (!bench::waitUntil([&] { return answers >= expected; }, 10000))
            qFatal("a bare turn request got no answer");
    }
    const double perSecond = turnRoundTrips / (timer.nsecsElapsed() / 1e9);
    leader.onEvent = nullptr;
    asker.onEvent = nullptr;
    return perSecond;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    bench::silenceDebugLines();
    QGuiApplication application(argc, argv);

    GameNetworkEmulator gameNetwork;
    RealtimeEmulator roomServer;
    if (!gameNetwork.start(false, true) || !roomServer.start())
        qFatal("the emulators did not start");

    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < clientCount; ++i)
        players.push_back(createPlayer(gameNetwork, home, i));
    const bool signedIn = bench::waitUntil([&] {
        return std::all_of(players.begin(), players.end(), [](const auto& player) {
            return player->user()->property("userId").toInt() > 0;
        });
    }, 30000);
    if (!signedIn)
        qFatal("the clients did not sign in");

    // Round 0 warms both sides up and is not counted.
    std::vector<double> joins, bareJoins, turns, bareTurns;
    for (int round = 0; round <= rounds; ++round) {
        joins.push_back(joinAll(players));
        fprintf(stderr, "round %d: joined in %.1f ms\n", round, joins.back());
        turns.push_back(turnsPerSecond(players));
        fprintf(stderr, "round %d: %.1f turns per second\n", round, turns.back());
        leaveAll(players, roomServer);

        std::vector<std::unique_ptr<BareClient>> clients;
        bareJoins.push_back(bareJoinAll(clients, roomServer.address()));
        bareTurns.push_back(bareTurnsPerSecond(clients));
        clients.clear();
        bench::waitUntil([&] {
            return roomServer.control(QStringLiteral("GET"), QStringLiteral("actors")).toList().isEmpty();
        }, 10000);
        if (round == 0) {
            joins.clear();
            turns.clear();
            bareJoins.clear();
            bareTurns.clear();
        }
    }
    bench::printRatioRow(QStringLiteral("multiplayer: 4 clients from joinOrCreateGame() to initFinished, ms"),
                         bench::median(joins), bench::median(bareJoins), 1);
    // Per round trip, so that lower is better as in every row.
    bench::printRatioRow(QStringLiteral("multiplayer: turn round trip (128 -> 127), ms"), 1000 / bench::median(turns),
                         1000 / bench::median(bareTurns), 3);
    return 0;
}
