/*
 * Checks the parts of the vendor plugin items that work without a native platform behind them.
 * These are Chartboost's table between location numbers and display names, Facebook profile
 * parsing and its signals, notification ids and due times, and the notification manager's inert
 * scheduling. Each test builds its items on the stack and watches their signals with QSignalSpy;
 * nothing talks to a service.
 */
#include "plugins/chartboostitem.h"
#include "plugins/facebookitem.h"
#include "plugins/notificationitem.h"
#include "plugins/notificationmanageritem.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

// What the vendor items do themselves on this platform: their tables, the
// profile, and the platform part's hooks.
class TestServiceItems : public QObject
{
    Q_OBJECT

private slots:
    void chartboostLocationNames_data();
    void chartboostLocationNames();
    void chartboostNamesBack_data();
    void chartboostNamesBack();
    void profileFromMap();
    void graphRequestsFinishByMethod();
    void sessionStateIsReportedOnceLater();
    void notificationIds();
    void calculatedTimestamp_data();
    void calculatedTimestamp();
    void desktopManagerSchedulesNothing();
};

void TestServiceItems::chartboostLocationNames_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("name");
    QTest::newRow("default") << int(ChartboostItem::DefaultLocation) << "Default";
    QTest::newRow("home screen") << int(ChartboostItem::HomeScreenLocation) << "Home Screen";
    QTest::newRow("gitem store") << int(ChartboostItem::GItemStoreLocation) << "GItem Store";
    QTest::newRow("quit") << int(ChartboostItem::QuitLocation) << "Quit";
    // Numbers outside the table, above or below it, fall back to the default name.
    QTest::newRow("beyond") << 17 << "Default";
    QTest::newRow("negative") << -1 << "Default";
}

void TestServiceItems::chartboostLocationNames()
{
    QFETCH(int, location);
    QFETCH(QString, name);
    QCOMPARE(ChartboostItem::locationName(location), name);
}

void TestServiceItems::chartboostNamesBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("location");
    QTest::newRow("home screen") << "Home Screen" << int(ChartboostItem::HomeScreenLocation);
    QTest::newRow("level complete") << "Level Complete" << int(ChartboostItem::LevelCompleteLocation);
    // The name lookup is case-sensitive, so a lower-case name finds nothing and falls back to the
    // default location, as unknown and empty names do.
    QTest::newRow("lower case") << "home screen" << int(ChartboostItem::DefaultLocation);
    QTest::newRow("unknown") << "Shop" << int(ChartboostItem::DefaultLocation);
    QTest::newRow("empty") << "" << int(ChartboostItem::DefaultLocation);
}

void TestServiceItems::chartboostNamesBack()
{
    QFETCH(QString, name);
    QFETCH(int, location);
    QCOMPARE(int(ChartboostItem::locationFromName(name)), location);
}

void TestServiceItems::profileFromMap()
{
    const FacebookProfile sparse(QVariantMap{{"first_name", "Ann"}, {"id", "1001"}});
    QCOMPARE(sparse.firstName(), QStringLiteral("Ann"));
    // Keys missing from the map read as -1 for timezone, false for verified and an empty string
    // for the text fields.
    QCOMPARE(sparse.timezone(), -1);
    QCOMPARE(sparse.verified(), false);
    QCOMPARE(sparse.lastName(), QString());
    // The picture URL is built from the id alone: here 1001 gives https with path /1001/picture
    // and a fixed query.
    const QUrl picture = sparse.pictureUrl();
    QCOMPARE(picture.scheme(), QStringLiteral("https"));
    QCOMPARE(picture.path(), QStringLiteral("/1001/picture"));
    QCOMPARE(picture.query(), QStringLiteral("type=large&return_ssl_resources=0"));

    const FacebookProfile full(QVariantMap{{"timezone", 2}, {"verified", true}, {"locale", "de_AT"}});
    QCOMPARE(full.timezone(), 2);
    QCOMPARE(full.verified(), true);
    QCOMPARE(full.locale(), QStringLiteral("de_AT"));
    // Without an id, there is no picture URL at all.
    QVERIFY(full.pictureUrl().isEmpty());

    FacebookItem facebook;
    QSignalSpy profileChanged(&facebook, &FacebookItem::profileChanged);
    // setProfileFromMap and clearProfile each emit profileChanged once, hence the count of two.
    // profile() is still usable after clearing.
    facebook.setProfileFromMap({{"id", "7"}});
    QCOMPARE(facebook.profile()->userId(), QStringLiteral("7"));
    facebook.clearProfile();
    QCOMPARE(facebook.profile()->userId(), QString());
    QCOMPARE(profileChanged.count(), 2);
}

void TestServiceItems::graphRequestsFinishByMethod()
{
    FacebookItem facebook;
    QSignalSpy gets(&facebook, &FacebookItem::getGraphRequestFinished);
    QSignalSpy posts(&facebook, &FacebookItem::postGraphRequestFinished);
    // Only the exact upper-case "POST" reaches postGraphRequestFinished; the lower-case "post"
    // below is routed to the get signal.
    facebook.emitGraphRequestFinished(QStringLiteral("POST"), QStringLiteral("me/feed"), FacebookItem::ResultOk,
                                      QStringLiteral("{}"));
    facebook.emitGraphRequestFinished(QStringLiteral("post"), QStringLiteral("me"), FacebookItem::ResultError,
                                      QStringLiteral("x"));
    QCOMPARE(posts.count(), 1);
    QCOMPARE(posts.at(0).at(0).toString(), QStringLiteral("me/feed"));
    QCOMPARE(gets.count(), 1);
    // The get signal carries the path, the result code as an int and the response text, in that
    // order.
    QCOMPARE(gets.at(0), (QVariantList{QStringLiteral("me"), int(FacebookItem::ResultError), QStringLiteral("x")}));
}

void TestServiceItems::sessionStateIsReportedOnceLater()
{
    FacebookItem facebook;
    QSignalSpy changed(&facebook, &FacebookItem::sessionStateChanged);
    facebook.setSessionState(FacebookItem::SessionOpening);
    // Setting the same state a second time must not cause a second notification.
    facebook.setSessionState(FacebookItem::SessionOpening);
    QCOMPARE(facebook.sessionState(), FacebookItem::SessionOpening);
    // The getter already reports the new state, while the signal is deferred to the event loop.
    QCOMPARE(changed.count(), 0);
    QVERIFY(changed.wait(1000));
    // A further 20 ms of event processing would catch a second, queued emission.
    QTest::qWait(20);
    QCOMPARE(changed.count(), 1);
}

void TestServiceItems::notificationIds()
{
    NotificationItem first;
    NotificationItem second;
    const QRegularExpression braced(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    QVERIFY2(braced.match(first.notificationId()).hasMatch(), qPrintable(first.notificationId()));
    // A braced UUID has 36 characters plus two braces, which makes 38.
    QCOMPARE(first.notificationId().size(), 38);
    QVERIFY(first.notificationId() != second.notificationId());
    const QString generated = first.notificationId();
    first.setNotificationId(QStringLiteral("daily"));
    QCOMPARE(first.notificationId(), QStringLiteral("daily"));
    first.setNotificationId(QString());
    // Clearing the explicit id restores the id generated at construction rather than making a new
    // one.
    QCOMPARE(first.notificationId(), generated);
}

void TestServiceItems::calculatedTimestamp_data()
{
    QTest::addColumn<int>("timestamp");
    QTest::addColumn<int>("timeInterval");
    QTest::addColumn<qint64>("fromNow"); // -1: the expected value is `fixed`
    QTest::addColumn<qint64>("fixed");
    // With timestamp 0, the interval counts from now, so the due time is 60 seconds later.
    QTest::newRow("interval") << 0 << 60 << qint64(60) << qint64(0);
    // A positive timestamp is returned as given, and the interval is ignored.
    QTest::newRow("timestamp wins") << 5 << 60 << qint64(-1) << qint64(5);
    QTest::newRow("defaults") << -1 << -1 << qint64(-1) << qint64(-1);
    // An interval below 1 with no timestamp gives -1, the same as the defaults.
    QTest::newRow("interval below 1") << 0 << 0 << qint64(-1) << qint64(-1);
    // Past 2038 the sum no longer fits 32 bits.
    QTest::newRow("beyond 2038") << 0 << std::numeric_limits<int>::max() << qint64(std::numeric_limits<int>::max())
                                 << qint64(0);
}

void TestServiceItems::calculatedTimestamp()
{
    QFETCH(int, timestamp);
    QFETCH(int, timeInterval);
    QFETCH(qint64, fromNow);
    QFETCH(qint64, fixed);
    NotificationItem notification;
    notification.setProperty("timestamp", timestamp);
    notification.setProperty("timeInterval", timeInterval);
    // Sampling the clock before and after the call bounds the due time, even if a second boundary
    // passes during the call.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const qint64 due = notification.calculatedTimestamp();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    if (fromNow < 0) {
        QCOMPARE(due, fixed);
    } else {
        QVERIFY2(due >= before + fromNow && due <= after + fromNow, qPrintable(QString::number(due)));
    }
}

void TestServiceItems::desktopManagerSchedulesNothing()
{
    NotificationManagerItem manager;
    QSignalSpy fired(&manager, &NotificationManagerItem::notificationFired);
    // On this platform, schedule gives back no id, here for a map whose timeInterval is not a
    // number.
    QCOMPARE(manager.schedule({{"number", 3}, {"timeInterval", "x"}}), QString());
    QSignalSpy channel(&manager, &NotificationManagerItem::channelIdChanged);
    manager.setChannelId(QStringLiteral("news"));
    manager.setChannelId(QStringLiteral("news"));
    // Setting the same channel id again emits nothing.
    QCOMPARE(channel.count(), 1);
    QCOMPARE(channel.at(0).at(0).toString(), QStringLiteral("news"));
    // The spy was created before schedule(), so even an immediate notificationFired would have
    // been counted.
    QCOMPARE(fired.count(), 0);
}

QTEST_MAIN(TestServiceItems)
#include "tst_serviceitems.moc"
