// NativeUtils on the desktop: its initial state, stored values and their signals,
// the neutral answers of phone-only services, and URLs handed to the desktop.
#include "runtime/native/nativeutils.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

// Catches URLs for a scheme once registered with QDesktopServices::setUrlHandler, instead of
// opening anything. The slot is named there by the string "handle", so it must stay a slot with
// that name and a const QUrl& parameter.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void handle(const QUrl& url) { urls << url; }
};

class tst_NativeUtils : public QObject
{
    Q_OBJECT

private slots:
    // With an engine, the constructor publishes the context property platformStatusBarVisible as a
    // real bool set to false; the other getters start at neutral values.
    void initialState()
    {
        QQmlEngine engine;
        NativeUtils utils(&engine, nullptr);
        const QVariant statusBarVisible = engine.rootContext()->contextProperty("platformStatusBarVisible");
        QCOMPARE(statusBarVisible.typeId(), QMetaType::Bool);
        QCOMPARE(statusBarVisible.toBool(), false);
        QCOMPARE(utils.getConnectionType(), QString("unknown"));
        QCOMPARE(utils.safeAreaInsets(), EdgeInset(0, 0, 0, 0));
        QCOMPARE(utils.displaySleepEnabled(), false);
        QCOMPARE(utils.networkServiceDiscoveryActive(), false);
        QCOMPARE(utils.deviceModel(), QString("unknown"));
        QCOMPARE(utils.deviceManufacturer(), QString("unknown"));
    }

    // setSimulatedEdgeInset emits on every call, even when nothing changes: two identical calls
    // give two signals, each carrying the inset.
    void simulatedInsetsSignalEveryTime()
    {
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy changed(&utils, &NativeUtils::safeAreaInsetsChanged);
        utils.setSimulatedEdgeInset(44, 0, 34, 0);
        utils.setSimulatedEdgeInset(44, 0, 34, 0);
        QCOMPARE(utils.safeAreaInsets().bottom, 34.0f);
        QCOMPARE(utils.safeAreaInsets(), EdgeInset(44, 0, 34, 0));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(1).at(0).value<EdgeInset>(), EdgeInset(44, 0, 34, 0));
    }

    // Equality compares the fields as floats, so an inset containing NaN is never equal even to an
    // identical copy.
    void edgeInsetEquality()
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QVERIFY(EdgeInset(1, 2, 3, 4) == EdgeInset(1, 2, 3, 4));
        QVERIFY(EdgeInset(1, 2, 3, 4) != EdgeInset(1, 2, 3, 5));
        QVERIFY(EdgeInset(nan, 0, 0, 0) != EdgeInset(nan, 0, 0, 0));
    }

    // failOnWarning shows that setting the default orientation, which is the current value,
    // neither warns nor emits. A real change emits once and warns once, and the new value is still
    // stored and read back.
    void preferredOrientationWarnsOnlyOnChange()
    {
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy changed(&utils, &NativeUtils::preferredScreenOrientationChanged);
        QTest::failOnWarning(QRegularExpression(".*"));
        utils.setPreferredScreenOrientation(NativeUtils::ScreenOrientationDefault);
        QCOMPARE(changed.size(), 0);
        QTest::ignoreMessage(QtWarningMsg, "Error: preferredScreenOrientation not supported on desktop platforms");
        utils.setPreferredScreenOrientation(NativeUtils::ScreenOrientationPortrait);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(utils.preferredScreenOrientation(), NativeUtils::ScreenOrientationPortrait);
    }

    // Each setter runs twice with the same value, yet each signal fires only once, so the setters
    // emit only on change. The nfc signal carries the new value, true.
    void storedValuesSignalOnlyOnChange()
    {
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy connection(&utils, &NativeUtils::connectionTypeChanged);
        QSignalSpy nfc(&utils, &NativeUtils::nfcSessionActiveChanged);
        QSignalSpy speech(&utils, &NativeUtils::speechToTextRecognitionActiveChanged);
        QSignalSpy sleep(&utils, &NativeUtils::displaySleepEnabledChanged);
        for (int round = 0; round < 2; ++round) {
            utils.setConnectionType("wifi");
            utils.setNfcSessionActive(true);
            utils.setSpeechToTextRecognitionActive(true);
            utils.setDisplaySleepEnabled(true);
        }
        QCOMPARE(utils.getConnectionType(), QString("wifi"));
        QCOMPARE(connection.size(), 1);
        QCOMPARE(nfc.size(), 1);
        QCOMPARE(nfc.at(0).at(0).toBool(), true);
        QCOMPARE(speech.size(), 1);
        QCOMPARE(sleep.size(), 1);
        QVERIFY(utils.nfcSessionActive() && utils.recognitionActive() && utils.displaySleepEnabled());
    }

    // The phone-only calls warn, and the alert sheet and camera picker emit their finished signals
    // before returning (the spies are read with no waiting), with -1 and (false, "") respectively.
    // Contacts and photos come back empty, and openApp and storeContacts return false.
    void unsupportedServicesWarnAndAnswerNeutrally()
    {
        NativeUtils utils(nullptr, nullptr);
        QSignalSpy sheet(&utils, &NativeUtils::alertSheetFinished);
        QSignalSpy camera(&utils, &NativeUtils::cameraPickerFinished);
        QTest::ignoreMessage(QtWarningMsg, "Error: displayAlertSheet() not implemented on desktop platforms");
        utils.displayAlertSheet("Pick", {"a", "b"}, true);
        QTest::ignoreMessage(QtWarningMsg, "Error: displayCameraPicker() not implemented on desktop platforms");
        utils.displayCameraPicker();
        QTest::ignoreMessage(QtWarningMsg, "Warning: NFC NDEF not supported on this platform.");
        QCOMPARE(utils.isNfcAvailable(), false);
        QTest::ignoreMessage(QtWarningMsg, "Warning: SpeechToText not supported on this platform.");
        utils.startSpeechToText("en-US");
        QCOMPARE(sheet.size(), 1);
        QCOMPARE(sheet.at(0).at(0).toInt(), -1);
        QCOMPARE(camera.size(), 1);
        QCOMPARE(camera.at(0), QVariantList({false, QString("")}));
        QVERIFY(utils.getContacts().isEmpty());
        QVERIFY(utils.galleryPhotos().isEmpty());
        QCOMPARE(utils.openApp("app://x"), false);
        QCOMPARE(utils.storeContacts("BEGIN:VCARD"), false);
    }

    // A length of 16 gives 32 lowercase hex characters, two per byte, and 100 draws are all
    // different. A length of 0 still yields 2 characters, and 5000 is capped at 2048 characters.
    void randomHexStringsAreFreshAndBounded()
    {
        NativeUtils utils(nullptr, nullptr);
        QSet<QString> drawn;
        for (int draw = 0; draw < 100; ++draw) {
            const QString value = utils.randomHexString(16);
            QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(value).hasMatch(), qPrintable(value));
            drawn.insert(value);
        }
        QCOMPARE(drawn.size(), 100);
        QCOMPARE(utils.randomHexString(0).size(), 2);
        QCOMPARE(utils.randomHexString(5000).size(), 2048);
    }

    // Address, subject and body are each percent-encoded whole. '@', '&', '=', '?', '#', '+' and
    // newline are encoded, so text like "&cc=" stays inside its own field; non-ASCII text is
    // encoded as UTF-8 bytes. Only the unreserved characters -._~ stay as they are, and an empty
    // subject or body still appears as an empty field.
    void sendEmail_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("url");
        QTest::newRow("address only") << QStringList{"a@b.c"} << QByteArray("mailto:a%40b.c");
        QTest::newRow("subject") << QStringList{"a@b.c", "Hi there"} << QByteArray("mailto:a%40b.c?subject=Hi%20there");
        QTest::newRow("empty subject and body")
            << QStringList{"a@b.c", "", ""} << QByteArray("mailto:a%40b.c?subject=&body=");
        QTest::newRow("everything encoded")
            << QStringList{"x&cc=evil@d.e", "a&b=c?#", "Zeile 1\nÄ 2+3"}
            << QByteArray("mailto:x%26cc%3Devil%40d.e?subject=a%26b%3Dc%3F%23&body=Zeile%201%0A%C3%84%202%2B3");
        QTest::newRow("unreserved kept") << QStringList{"a-b.c_d~e"} << QByteArray("mailto:a-b.c_d~e");
    }

    // The mailto handler captures the URL instead of starting a mail client. The number of
    // arguments picks which sendEmail overload is called, and exactly one URL must arrive,
    // compared in its encoded form.
    void sendEmail()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, url);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("mailto", &catcher, "handle");
        NativeUtils utils(nullptr, nullptr);
        if (arguments.size() == 1)
            utils.sendEmail(arguments[0]);
        else if (arguments.size() == 2)
            utils.sendEmail(arguments[0], arguments[1]);
        else
            utils.sendEmail(arguments[0], arguments[1], arguments[2]);
        // Removed before any QCOMPARE: a failing comparison returns from the function, and the
        // handler must not stay registered to `catcher`, which is about to be destroyed.
        QDesktopServices::unsetUrlHandler("mailto");
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().toEncoded(), url);
    }

    // Only https, http, mailto and file addresses are opened. Any other scheme, and text with no
    // scheme at all, is refused with a warning.
    void openUrl_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.org/a b" << true;
        QTest::newRow("http") << "http://example.org/" << true;
        QTest::newRow("mailto") << "mailto:a@b.c" << true;
        QTest::newRow("file") << "file:///tmp/a.txt" << true;
        QTest::newRow("other scheme") << "smb://host/share" << false;
        QTest::newRow("no scheme") << "example.org" << false;
    }

    // A handler is installed for the address's own scheme, so an accepted address is caught rather
    // than really opened.
    void openUrl()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        UrlCatcher catcher;
        // "example.org" parses as having no scheme, so no handler is registered for it.
        const QString scheme = QUrl(address).scheme();
        if (!scheme.isEmpty())
            QDesktopServices::setUrlHandler(scheme, &catcher, "handle");
        NativeUtils utils(nullptr, nullptr);
        if (!opened)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("NativeUtils: not opening"));
        QCOMPARE(utils.openUrl(address), opened);
        if (!scheme.isEmpty())
            QDesktopServices::unsetUrlHandler(scheme);
        // The expected URL is parsed in TolerantMode, which accepts the space in "a b". A refused
        // address must reach no handler at all.
        QCOMPARE(catcher.urls, opened ? QList<QUrl>{QUrl(address, QUrl::TolerantMode)} : QList<QUrl>{});
    }
};

QTEST_MAIN(tst_NativeUtils)
#include "tst_nativeutils.moc"
