// Two to four complete multiplayer clients, each an engine of its own with its own
// offline storage folder and game network user, meet on the room server: they agree on
// the slot order and the leader, also after the leader leaves, and a late joiner of a
// running game is told so before its room is ready; a turn asked for by any player
// changes on every client with the leader's answer.
#include "../../quicktest/gamenetworkemulator.h"
#include "../../quicktest/realtimeemulator.h"
#include "runtime/daxumapplication.h"
#include "runtime/system.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Milliseconds each QTRY macro waits for round trips to the network emulator and the room server.
const int kTimeout = 15000;

// The client's QML, compiled from this string by Client::create; events and turnEvents record
// signals for the C++ checks, and the helper functions return plain ids, 0 when no player is set.
const char* const kClientDocument = R"(
import QtQuick
import Daxum

Item {
    id: gameWindow

    property alias multiplayer: multiplayer
    property alias gameNetwork: gameNetwork
    // Signals of the multiplayer item, in their order.
    property var events: []
    // Turns started and messages received, in their order.
    property var turnEvents: []

    DaxumGameNetwork {
        id: gameNetwork
        autoLogin: false
    }

    DaxumMultiplayer {
        id: multiplayer
        appKey: "app-harness"
    }

    Connections {
        target: multiplayer
        function onGameStarted(restarted) { gameWindow.events.push("gameStarted " + restarted) }
        function onInitFinished() { gameWindow.events.push("initFinished") }
        function onPlayerLeft(player) { gameWindow.events.push("playerLeft " + player.oldUserId) }
        function onTurnStarted(playerId) { gameWindow.turnEvents.push("turnStarted " + playerId) }
        function onMessageReceived(player, code) {
            gameWindow.turnEvents.push("message " + player.getCustomProperty("zmgn") + " " + code)
        }
    }

    function slotIds() {
        return multiplayer.players.map(slot => slot.userId)
    }

    function activeId() {
        return multiplayer.activePlayer ? multiplayer.activePlayer.userId : 0
    }

    function leaderId() {
        return multiplayer.leaderPlayer ? multiplayer.leaderPlayer.userId : 0
    }

    function roomProperty(name) {
        return multiplayer.getCustomGamePropertyOrElse(name, null)
    }
}
)";

// Values from QML functions and var properties can arrive as a QJSValue inside a QVariant;
// converting it makes arrays comparable as QVariantList.
QVariant plain(const QVariant& value)
{
    return value.canConvert<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

// E.g. a JavaScript array [12, -3] becomes QList<int>{12, -3}.
QList<int> intList(const QVariant& value)
{
    QList<int> ints;
    for (const QVariant& entry : plain(value).toList())
        ints << entry.toInt();
    return ints;
}

// One player's device: an engine with the game network client and the multiplayer client.
struct Client
{
    // Member order sets destruction order: root goes first, then the engine, then the application
    // object, and the temporary folder with its databases last.
    QTemporaryDir folder;
    DaxumApplication daxum;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;

    // `identifier` names the local databases, which the client opens as it is created: Qt's
    // local storage keeps one connection per database name for the whole process.
    bool create(const QString& identifier)
    {
        // The identifier must be set before initialize and component creation, since the databases
        // are opened under it as the client is created.
        System::setConfigValue(QStringLiteral("identifier"), identifier);
        // Each client gets its own offline storage folder, so clients share no local data.
        engine.setOfflineStoragePath(folder.path());
        daxum.initialize(&engine);
        QQmlComponent component(&engine);
        // The URL only names the document; its content comes from kClientDocument.
        component.setData(kClientDocument, QUrl(QStringLiteral("file:///client.qml")));
        root.reset(component.create());
        if (!root)
            qWarning() << component.errorString();
        // On failure the component's errors are printed, and false makes the caller's QVERIFY
        // fail.
        return root != nullptr;
    }

    // These accessors follow root and its properties without checks, so they hold only after
    // create succeeded.
    QObject* multiplayer() const { return root->property("multiplayer").value<QObject*>(); }
    QObject* gameNetwork() const { return root->property("gameNetwork").value<QObject*>(); }
    QObject* user() const { return gameNetwork()->property("user").value<QObject*>(); }
    int userId() const { return user()->property("userId").toInt(); }
    QString state() const { return multiplayer()->property("state").toString(); }
    bool amLeader() const { return multiplayer()->property("amLeader").toBool(); }
    // connectedPlayers is a JavaScript array, so its length is taken from the converted list.
    int connectedCount() const { return plain(multiplayer()->property("connectedPlayers")).toList().size(); }
    QStringList events() const { return plain(root->property("events")).toStringList(); }

    // QML functions take and return var, so the call goes through QVariant; an invalid argument
    // selects the call without a parameter.
    QVariant rootCall(const char* function, const QVariant& argument = QVariant()) const
    {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(root.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(root.get(), function, Q_RETURN_ARG(QVariant, result));
        return plain(result);
    }

    QList<int> slotIds() const { return intList(rootCall("slotIds")); }
    int leaderId() const { return rootCall("leaderId").toInt(); }
    int activeId() const { return rootCall("activeId").toInt(); }
    bool myTurn() const { return multiplayer()->property("myTurn").toBool(); }
    QStringList turnEvents(const QString& kind) const
    {
        // Keeps entries that start with kind and a space, e.g. "turnStarted 12" for kind
        // "turnStarted"; kind goes into the pattern as given.
        return plain(root->property("turnEvents")).toStringList().filter(QRegularExpression(u'^' + kind + u' '));
    }
    QVariant roomProperty(const QString& name) const { return rootCall("roomProperty", name); }

    // Points the game network at the emulator with its demo game id and secret; the deviceId makes
    // each client sign in as a device of its own.
    void signIn(GameNetworkEmulator& emulator, const QString& deviceId) const
    {
        QObject* network = gameNetwork();
        network->setProperty("gameId", emulator.demoGameId());
        network->setProperty("secret", emulator.demoSecret());
        network->setProperty("hostingUrl", emulator.address() + QStringLiteral("/api/"));
        user()->setProperty("deviceId", deviceId);
        // Authentication completes later; createClients waits for the user ids.
        QMetaObject::invokeMethod(network, "authenticateLocalPlayer", Q_ARG(QVariant, QVariant()));
    }

    void call(const char* function) const { QMetaObject::invokeMethod(multiplayer(), function); }
    // A function with one parameter; an invalid argument is undefined.
    void call(const char* function, const QVariant& argument) const
    {
        // Passed as a QVariant, an invalid value reaches the QML function as undefined.
        QMetaObject::invokeMethod(multiplayer(), function, Q_ARG(QVariant, argument));
    }
};

} // namespace

class TestMultiplayerClients : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void clientsShareTheSlotOrder_data();
    void clientsShareTheSlotOrder();
    void leaderLeaves_data();
    void leaderLeaves();
    void lateJoinerOfARunningGame();
    void turnChangesOnEveryClient();

private:
    // `count` signed-in clients with four slots each, not yet in a room.
    void createClients(int count);
    // The clients join one after the other; the first creates the room.
    void joinOneByOne();
    QList<int> rotated(const QList<int>& order, int userId) const;

    // Shared by all test cases: started once in initTestCase and stopped in cleanupTestCase.
    GameNetworkEmulator m_network;
    RealtimeEmulator m_roomServer;
    std::vector<std::unique_ptr<Client>> m_clients;
    // Counts clients across all cases, so identifiers and device ids never repeat within the
    // process.
    int m_created = 0;
};

void TestMultiplayerClients::initTestCase()
{
    QVERIFY(m_network.start(false, true));
    QVERIFY(m_roomServer.start());
}

void TestMultiplayerClients::cleanupTestCase()
{
    m_roomServer.stop();
    m_network.stop();
}

void TestMultiplayerClients::cleanup()
{
    // Clients are destroyed before the room server is reset, so no client still holds a room when
    // the server's state is cleared.
    m_clients.clear();
    m_roomServer.control(QStringLiteral("POST"), QStringLiteral("reset"));
}

void TestMultiplayerClients::createClients(int count)
{
    // Every client starts signing in before any is waited for, so the sign-ins overlap.
    for (int i = 0; i < count; ++i) {
        auto client = std::make_unique<Client>();
        // Names of their own in every case: the connections of earlier cases stay open.
        ++m_created;
        QVERIFY(client->create(QStringLiteral("client-%1").arg(m_created)));
        // Four slots per room, whatever the number of clients, so unfilled slots stay Auto.
        client->multiplayer()->setProperty("playerCount", 4);
        client->signIn(m_network, QStringLiteral("device-%1").arg(m_created));
        m_clients.push_back(std::move(client));
    }
    for (const auto& client : m_clients)
        QTRY_VERIFY_WITH_TIMEOUT(client->userId() > 0, kTimeout);
}

void TestMultiplayerClients::joinOneByOne()
{
    // Each client joins only after every earlier client sees it, which fixes the join order and so
    // the slot order: after client i joins, clients 0 to i each count i + 1 connected players.
    for (size_t i = 0; i < m_clients.size(); ++i) {
        m_clients[i]->call("joinOrCreateGame");
        // The first joinOrCreateGame creates the room; later calls join it.
        QTRY_COMPARE_WITH_TIMEOUT(m_clients[i]->state(), QStringLiteral("5"), kTimeout);
        for (size_t k = 0; k <= i; ++k)
            QTRY_COMPARE_WITH_TIMEOUT(m_clients[k]->connectedCount(), int(i + 1), kTimeout);
    }
}

// The room's order as the client of `userId` sees it: itself first.
QList<int> TestMultiplayerClients::rotated(const QList<int>& order, int userId) const
{
    // Rotates so userId comes first: [10, 11, -3, -4] for 11 gives [11, -3, -4, 10]; an id not in
    // the list leaves it unchanged, since find returns end.
    QList<int> result = order;
    const auto at = std::find(result.begin(), result.end(), userId);
    std::rotate(result.begin(), at, result.end());
    return result;
}

void TestMultiplayerClients::clientsShareTheSlotOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("two") << 2;
    QTest::newRow("three") << 3;
    QTest::newRow("four") << 4;
}

void TestMultiplayerClients::clientsShareTheSlotOrder()
{
    QFETCH(int, count);
    createClients(count);
    joinOneByOne();

    // The creator leads; the joiners took its Auto slots in order.
    QList<int> order;
    for (const auto& client : m_clients)
        order << client->userId();
    // Auto slots after the players are numbered from -(count + 1) downwards: two clients give
    // their ids, then -3 and -4; four clients leave no Auto slot.
    for (int autoId = -(count + 1); order.size() < 4; --autoId)
        order << autoId;
    const Client& creator = *m_clients.front();
    QCOMPARE(creator.slotIds(), order);
    // The server's room property needs a round trip, so it is waited for rather than read at once.
    QTRY_COMPARE_WITH_TIMEOUT(intList(creator.roomProperty(QStringLiteral("allPlayerIdsIncludingAutoOnServer"))),
                              order, kTimeout);
    for (const auto& client : m_clients) {
        // Each client lists the same slots, starting from its own.
        QCOMPARE(client->slotIds(), rotated(order, client->userId()));
        QTRY_COMPARE_WITH_TIMEOUT(client->leaderId(), creator.userId(), kTimeout);
        QCOMPARE(client->amLeader(), client.get() == &creator);
    }
    // The last joiner sees the slots still free: 4 - count, e.g. 2 with two clients.
    QCOMPARE(m_clients.back()->multiplayer()->property("availablePlayerSlots").toInt(), 4 - count);
}

void TestMultiplayerClients::leaderLeaves_data()
{
    // Reuses the two-, three- and four-client rows.
    clientsShareTheSlotOrder_data();
}

void TestMultiplayerClients::leaderLeaves()
{
    QFETCH(int, count);
    createClients(count);
    joinOneByOne();
    const int leaver = m_clients.front()->userId();
    const QString room = m_clients.front()->multiplayer()->property("room").toString();
    m_clients.front()->call("leaveGame");
    // The leaver's side is done as soon as leaveGame returns, so this is read without waiting.
    QCOMPARE(m_clients.front()->state(), QStringLiteral("0"));

    // The expected successor is the remaining client with the smallest user id.
    int successor = m_clients[1]->userId();
    for (size_t i = 1; i < m_clients.size(); ++i)
        successor = std::min(successor, m_clients[i]->userId());
    for (size_t i = 1; i < m_clients.size(); ++i) {
        const Client& client = *m_clients[i];
        // Once the connected count has dropped, the new leader must already be known, so leaderId
        // is read without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(client.connectedCount(), count - 1, kTimeout);
        QCOMPARE(client.leaderId(), successor);
        QCOMPARE(client.amLeader(), client.userId() == successor);
        QTRY_COMPARE_WITH_TIMEOUT(client.roomProperty(QStringLiteral("leader")).toInt(), successor, kTimeout);
        // On failure the message lists the client's events.
        QVERIFY2(client.events().contains(QStringLiteral("playerLeft %1").arg(leaver)),
                 qPrintable(client.events().join(QLatin1Char(','))));
        QVERIFY(!client.slotIds().contains(leaver));
    }
    // The room outlives its creator's departure: the server still holds exactly one room, with the
    // same name and the successor as leader.
    const QVariantList rooms = m_roomServer.control(QStringLiteral("GET"), QStringLiteral("rooms")).toList();
    QCOMPARE(rooms.size(), 1);
    QCOMPARE(rooms.front().toMap().value(QStringLiteral("name")).toString(), room);
    QCOMPARE(rooms.front().toMap().value(QStringLiteral("properties")).toMap().value(QStringLiteral("leader")).toInt(),
             successor);
}

void TestMultiplayerClients::lateJoinerOfARunningGame()
{
    createClients(2);
    // Two slots, so the late joiner fills the room and no Auto slot remains.
    for (const auto& client : m_clients)
        client->multiplayer()->setProperty("playerCount", 2);
    Client& leader = *m_clients[0];
    Client& lateJoiner = *m_clients[1];
    // Only the leader enables late join, before its room exists.
    leader.multiplayer()->setProperty("enableLateJoin", true);
    leader.call("joinOrCreateGame");
    QTRY_VERIFY_WITH_TIMEOUT(leader.amLeader(), kTimeout);
    // forceStartGame starts with one player present, and the state changes at once.
    leader.call("forceStartGame", QVariant());
    QCOMPARE(leader.state(), QStringLiteral("2"));
    QCOMPARE(leader.events(), (QStringList{QStringLiteral("initFinished"), QStringLiteral("gameStarted false")}));

    lateJoiner.call("joinOrCreateGame");
    QTRY_COMPARE_WITH_TIMEOUT(lateJoiner.state(), QStringLiteral("2"), kTimeout);
    // The late joiner learns the game is running before its room is ready: gameStarted comes
    // before initFinished, the reverse of the leader's order.
    QCOMPARE(lateJoiner.events(), (QStringList{QStringLiteral("gameStarted false"), QStringLiteral("initFinished")}));
    QVERIFY(lateJoiner.multiplayer()->property("gameInProgress").toBool());
    QCOMPARE(lateJoiner.slotIds(), (QList<int>{lateJoiner.userId(), leader.userId()}));
    // The leader sees the joiner only after a round trip, so this is waited for.
    QTRY_COMPARE_WITH_TIMEOUT(leader.connectedCount(), 2, kTimeout);
    QCOMPARE(leader.slotIds(), (QList<int>{leader.userId(), lateJoiner.userId()}));
}

void TestMultiplayerClients::turnChangesOnEveryClient()
{
    createClients(3);
    joinOneByOne();
    const Client& leader = *m_clients.front();
    QTRY_VERIFY_WITH_TIMEOUT(leader.amLeader(), kTimeout);
    // Three clients in four slots leave the last slot Auto, with a negative id.
    const int autoId = leader.slotIds().back();
    QVERIFY(autoId < 0);
    leader.call("forceStartGame", QVariant());

    // The first turn is the leader's; then players who do not lead ask, the Auto slot gets one too.
    const QList<const Client*> askers{nullptr, m_clients[1].get(), m_clients[2].get(), m_clients[2].get(),
                                      m_clients[1].get()};
    // Step 0 has no asker, since the first turn comes with the game start. After that, turns
    // follow the slot order whoever asks: the third client's second ask hands the turn to the Auto
    // slot, and the second client's ask at step 4 brings it back to the leader.
    const QList<int> expected{leader.userId(), m_clients[1]->userId(), m_clients[2]->userId(), autoId,
                              leader.userId()};
    QStringList turns;
    for (int step = 0; step < expected.size(); ++step) {
        // Only the asker calls triggerNextTurn; every client must then show the same turn.
        if (askers[step])
            askers[step]->call("triggerNextTurn", QVariant());
        // turns grows by one entry per step, so each client's whole turn history must match, not
        // only its latest turn.
        turns << QStringLiteral("turnStarted %1").arg(expected[step]);
        for (const auto& client : m_clients) {
            QTRY_COMPARE_WITH_TIMEOUT(client->turnEvents(QStringLiteral("turnStarted")), turns, kTimeout);
            QCOMPARE(client->activeId(), expected[step]);
            QCOMPARE(client->myTurn(), client->userId() == expected[step]);
        }
    }
    // Players who do not lead only asked (128); every announcement (127) came from the leader.
    for (const auto& client : m_clients) {
        for (const QString& message : client->turnEvents(QStringLiteral("message"))) {
            const QStringList parts = message.split(QLatin1Char(' '));
            // parts[1] is the sender's zmgn property and parts[2] the code, e.g. "message 12 127".
            QCOMPARE(parts[2], parts[1].toInt() == leader.userId() ? QStringLiteral("127") : QStringLiteral("128"));
        }
    }
    // The counts fit five announcements, one per turn, plus the third client's two asks for the
    // second client; for the leader, they fit the four asks of steps 1 to 4.
    QCOMPARE(m_clients[1]->turnEvents(QStringLiteral("message")).size(), 7);
    QCOMPARE(leader.turnEvents(QStringLiteral("message")).size(), 4);
}

QTEST_MAIN(TestMultiplayerClients)
#include "tst_multiplayerclients.moc"
