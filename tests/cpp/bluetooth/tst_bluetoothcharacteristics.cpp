/*
 * Tests the Bluetooth LE plug-in. Covers UUID parsing from QML values, decoding of values by
 * presentation format, and a characteristic's value forms, signals and access refusals. Service
 * tests run against a FakeGattService: finishDiscovery stands in for the platform finishing its
 * discovery, and the fake records reads, writes and discovery counts so the tests can check them.
 */
#include "plugins/bluetooth/bluetoothhelper.h"
#include "plugins/bluetooth/bluetoothlecharacteristic.h"
#include "plugins/bluetooth/bluetoothleservice.h"
#include "plugins/bluetooth/bluetoothvaluedecoder.h"
#include "fakebluetoothbackend.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Characteristic = BluetoothLeCharacteristic;

const QBluetoothUuid HeartRate(quint32(0x180D));
const QBluetoothUuid Measurement(quint32(0x2A37));
const QBluetoothUuid Control(quint32(0x2A39));
const QBluetoothUuid Location(quint32(0x2A38));
const GattDescriptorValue Configuration { QBluetoothUuid(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration),
                                          QStringLiteral("Client Characteristic Configuration"), QByteArray::fromHex("0000") };

// The name is "c" followed by the 16-bit UUID in decimal, so Measurement (0x2A37) becomes "c10807"
// and Control (0x2A39) becomes "c10809"; the expected warnings and errors use these names. The
// value starts empty.
GattCharacteristicValue characteristic(const QBluetoothUuid& uuid, int properties,
                                       const QList<GattDescriptorValue>& descriptors = {})
{
    return { uuid, QStringLiteral("c%1").arg(uuid.toUInt16()), properties, QByteArray(), descriptors };
}

// Byte 0 holds the format and six zero bytes follow; presentationSetsTheFormat shows that byte
// becoming dataFormat().
GattDescriptorValue presentation(quint8 format)
{
    return { QBluetoothUuid(QBluetoothUuid::DescriptorType::CharacteristicPresentationFormat),
             QStringLiteral("Characteristic Presentation Format"), QByteArray(1, char(format)) + QByteArray(6, 0) };
}

} // namespace

class TestBluetoothCharacteristics : public QObject
{
    Q_OBJECT

private slots:
    void parseUuid_data();
    void parseUuid();
    void decode_data();
    void decode();
    void receivedValueInEveryForm();
    void valueWithoutFormat();
    void presentationSetsTheFormat();
    void propertiesAndDescriptors();
    void readBeforeDiscoveryIsRefused();
    void writeNeedsTheModesProperty();
    void assigningRawValueIsRefused();
    void serviceUuidFromQml();
    void serviceUuidRefusedOnce();
    void detailsDiscovered();
    void valuesReachTheirCharacteristic();
    void errorsAreForwardedByTheService();

private:
    FakeBluetoothBackend m_backend;
};

// Numbers become short UUIDs inside the base UUID: 6157.0 equals 0x180D and gives the same result.
// Text is accepted only in full braced form. A fraction and a map are both rejected.
void TestBluetoothCharacteristics::parseUuid_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("uuid"); // empty: null
    QTest::newRow("16-bit") << QVariant(0x180D) << "{0000180d-0000-1000-8000-00805f9b34fb}";
    QTest::newRow("32-bit") << QVariant(0x12345678) << "{12345678-0000-1000-8000-00805f9b34fb}";
    QTest::newRow("whole double") << QVariant(6157.0) << "{0000180d-0000-1000-8000-00805f9b34fb}";
    QTest::newRow("braced") << QVariant("{0000180D-0000-1000-8000-00805F9B34FB}")
                            << "{0000180d-0000-1000-8000-00805f9b34fb}";
    QTest::newRow("without braces") << QVariant("180D") << QString();
    QTest::newRow("malformed braced") << QVariant("{180D}") << QString();
    QTest::newRow("fraction") << QVariant(1.5) << QString();
    QTest::newRow("object") << QVariant(QVariantMap { { "a", 1 } }) << QString();
}

void TestBluetoothCharacteristics::parseUuid()
{
    QFETCH(QVariant, value);
    QFETCH(QString, uuid);
    const QBluetoothUuid parsed = BluetoothHelper::parseUuidFromVariant(value);
    // A null UUID is compared as an empty string; any other is compared as lowercase braced text.
    QCOMPARE(parsed.isNull() ? QString() : bluetoothUuidText(parsed), uuid);
}

// Multi-byte values are little-endian ("3412" gives 0x1234). Bytes beyond the format's width are
// ignored, while fewer bytes than it needs give no value. The "sint8 has none" row expects format
// 12 to give no value.
void TestBluetoothCharacteristics::decode_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariant>("value"); // invalid: null
    QTest::newRow("bool") << 1 << QByteArray::fromHex("03") << QVariant(true);
    QTest::newRow("bool empty") << 1 << QByteArray() << QVariant(false);
    QTest::newRow("2bit") << 2 << QByteArray::fromHex("ff") << QVariant(3);
    QTest::newRow("nibble") << 3 << QByteArray::fromHex("ff") << QVariant(15);
    QTest::newRow("uint8") << 4 << QByteArray::fromHex("2a") << QVariant(42);
    QTest::newRow("uint8 reads one byte") << 4 << QByteArray::fromHex("2a01") << QVariant(42);
    QTest::newRow("uint12") << 5 << QByteArray::fromHex("ffff") << QVariant(4095);
    QTest::newRow("uint16") << 6 << QByteArray::fromHex("3412") << QVariant(0x1234);
    QTest::newRow("uint16 short") << 6 << QByteArray::fromHex("34") << QVariant();
    QTest::newRow("uint24") << 7 << QByteArray::fromHex("563412ff") << QVariant(uint(0x123456));
    QTest::newRow("uint32") << 8 << QByteArray::fromHex("01000080") << QVariant(uint(0x80000001u));
    QTest::newRow("uint48") << 9 << QByteArray::fromHex("ffffffffffff") << QVariant(qulonglong(0xffffffffffffull));
    QTest::newRow("uint64") << 10 << QByteArray::fromHex("0100000000000080") << QVariant(qulonglong(0x8000000000000001ull));
    QTest::newRow("uint64 short") << 10 << QByteArray::fromHex("01000000") << QVariant();
    QTest::newRow("sint8 has none") << 12 << QByteArray::fromHex("ff") << QVariant();
    QTest::newRow("sint12") << 13 << QByteArray::fromHex("ff0f") << QVariant(qlonglong(-1));
    QTest::newRow("sint16") << 14 << QByteArray::fromHex("ffff") << QVariant(qlonglong(-1));
    QTest::newRow("sint16 positive") << 14 << QByteArray::fromHex("ff7f") << QVariant(qlonglong(32767));
    QTest::newRow("sint16 short") << 14 << QByteArray::fromHex("ff") << QVariant();
    QTest::newRow("sint24") << 15 << QByteArray::fromHex("feffff") << QVariant(qlonglong(-2));
    // "00000080" sets only the top bit of 32, which gives INT32_MIN.
    QTest::newRow("sint32") << 16 << QByteArray::fromHex("00000080") << QVariant(qlonglong(INT32_MIN));
    QTest::newRow("sint48") << 17 << QByteArray::fromHex("ffffffffffff") << QVariant(qlonglong(-1));
    QTest::newRow("float32") << 20 << QByteArray::fromHex("0000c03f") << QVariant(1.5f);
    QTest::newRow("float64") << 21 << QByteArray::fromHex("9a9999999999b93f") << QVariant(0.1);
    QTest::newRow("float64 short") << 21 << QByteArray::fromHex("9a999999") << QVariant();
    QTest::newRow("utf8s") << 25 << QByteArray("abc") << QVariant(QStringLiteral("abc"));
    QTest::newRow("utf16s") << 26 << QByteArray("h\0i\0", 4) << QVariant(QStringLiteral("hi"));
    QTest::newRow("unknown") << 27 << QByteArray("abc") << QVariant();
    QTest::newRow("none") << -1 << QByteArray("abc") << QVariant();
}

// The value and its type, as QML sees them.
void TestBluetoothCharacteristics::decode()
{
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QVariant, value);
    const QVariant decoded = BluetoothValueDecoder::decode(format, bytes);
    // Validity is compared first, so that "no value" rows need no further check.
    QCOMPARE(decoded.isValid(), value.isValid());
    if (value.isValid()) {
        // The metaType check pins the type: int, uint or qulonglong for unsigned formats, and
        // qlonglong for signed ones.
        QCOMPARE(decoded.metaType(), value.metaType());
        QCOMPARE(decoded, value);
    }
}

void TestBluetoothCharacteristics::receivedValueInEveryForm()
{
    Characteristic object(characteristic(Measurement, Characteristic::Notify, { presentation(4) }), nullptr);
    QList<QByteArray> order;
    // The expected order is raw bytes first, then base64, then the decoded value.
    connect(&object, &Characteristic::valueRawChanged, this, [&] { order << "valueRaw"; });
    connect(&object, &Characteristic::valueBase64Changed, this, [&] { order << "valueBase64"; });
    connect(&object, &Characteristic::valueChanged, this, [&] { order << "value"; });
    // With the second argument true the bytes are taken as received; assigningRawValueIsRefused
    // shows that the call without it is refused.
    object.rawValue(QByteArray::fromHex("2a"), true);
    QCOMPARE(order, (QList<QByteArray>{ "valueRaw", "valueBase64", "value" }));
    QCOMPARE(object.value(), QVariant(42));
    QCOMPARE(object.valueRaw(), QByteArray::fromHex("2a"));
    QCOMPARE(object.valueBase64(), QStringLiteral("Kg=="));
}

void TestBluetoothCharacteristics::valueWithoutFormat()
{
    // With no presentation descriptor, dataFormat is -1 and only the decoded value is missing.
    // setFormat(4) then decodes the stored 0x2a as 42.
    QTest::ignoreMessage(QtWarningMsg, "CharacteristicPresentationFormat not found for \"c10807\"");
    Characteristic object(characteristic(Measurement, Characteristic::Notify), nullptr);
    QCOMPARE(object.dataFormat(), -1);
    object.rawValue(QByteArray::fromHex("2a"), true);
    QVERIFY(!object.value().isValid());
    QCOMPARE(object.valueBase64(), QStringLiteral("Kg=="));
    object.setFormat(4);
    QCOMPARE(object.value(), QVariant(42));
}

void TestBluetoothCharacteristics::presentationSetsTheFormat()
{
    Characteristic object(characteristic(Measurement, Characteristic::Read, { presentation(0x06) }), nullptr);
    QCOMPARE(object.dataFormat(), 6);
}

void TestBluetoothCharacteristics::propertiesAndDescriptors()
{
    Characteristic object(characteristic(Measurement, Characteristic::Read | Characteristic::Notify,
                                         { presentation(4), Configuration }),
                          nullptr);
    // Read|Notify comes back as one list entry per flag set: 2 and 16. Descriptors keep their
    // given order, so index 1 is Configuration.
    QCOMPARE(object.properties(), (QVariantList{ 2, 16 }));
    const QVariantList descriptors = object.descriptors();
    QCOMPARE(descriptors.size(), 2);
    QCOMPARE(descriptors.at(1).toMap().value("uuid").toString(), QStringLiteral("{00002902-0000-1000-8000-00805f9b34fb}"));
    QCOMPARE(descriptors.at(1).toMap().value("value").toByteArray(), QByteArray::fromHex("0000"));
    QCOMPARE(object.objectName(), QStringLiteral("{00002a37-0000-1000-8000-00805f9b34fb}"));
}

// A characteristic made without platform data warns with an empty name. value() and valueBase64()
// each emit one readWriteError, so two errors arrive, and the first is ReadNotAllowed.
void TestBluetoothCharacteristics::readBeforeDiscoveryIsRefused()
{
    QTest::ignoreMessage(QtWarningMsg, "CharacteristicPresentationFormat not found for \"\"");
    Characteristic declared;
    QSignalSpy errors(&declared, &Characteristic::readWriteError);
    QVERIFY(!declared.value().isValid());
    QCOMPARE(declared.valueBase64(), QString());
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.first().at(2).value<Characteristic::CharacteristicReadWriteError>(), Characteristic::ReadNotAllowed);
}

void TestBluetoothCharacteristics::writeNeedsTheModesProperty()
{
    // A characteristic that only has Write: writes with mode 2 or 1 are refused and never reach
    // the platform, while the default write goes through with mode 0. The test also expects read()
    // to reach the platform's reads list.
    auto* platform = new FakeGattService(HeartRate, { characteristic(Control, Characteristic::Write, { presentation(4) }) });
    BluetoothLeService service(platform, nullptr);
    platform->finishDiscovery();
    QCOMPARE(service.characteristicList().size(), 1);
    Characteristic* control = service.characteristicList().first();
    QSignalSpy errors(control, &Characteristic::readWriteError);
    control->write(QByteArray("x"), 2);
    QCOMPARE(errors.size(), 1);
    // Argument 0 of the error is the characteristic's name and argument 2 is the error kind.
    QCOMPARE(errors.first().at(0).toString(), QStringLiteral("c10809"));
    QCOMPARE(errors.first().at(2).value<Characteristic::CharacteristicReadWriteError>(), Characteristic::WriteNotAllowed);
    control->write(QByteArray("x"), 1);
    QCOMPARE(errors.size(), 2);
    QVERIFY(platform->writes.isEmpty());
    control->write(QByteArray("y"));
    QCOMPARE(platform->writes.size(), 1);
    QCOMPARE(platform->writes.first().data, QByteArray("y"));
    QCOMPARE(platform->writes.first().mode, 0);
    control->read();
    QCOMPARE(platform->reads, QList<QBluetoothUuid>{ Control });
}

void TestBluetoothCharacteristics::assigningRawValueIsRefused()
{
    Characteristic notifying(characteristic(Measurement, Characteristic::Notify, { presentation(4) }), nullptr);
    QSignalSpy errors(&notifying, &Characteristic::readWriteError);
    // Without the received flag, both ways of assigning a value are refused and valueRaw stays
    // empty.
    notifying.rawValue(QByteArray("x"));
    notifying.base64value(QStringLiteral("eA=="));
    QCOMPARE(errors.size(), 2);
    QCOMPARE(notifying.valueRaw(), QByteArray());
}

void TestBluetoothCharacteristics::serviceUuidFromQml()
{
    BluetoothLeService service;
    QSignalSpy changed(&service, &BluetoothLeService::uuidChanged);
    // 0x180D is 6157. objectName gets the full braced UUID, while uuidText keeps the value as it
    // was given. The service stays invalid because it has no platform service.
    service.setUuid(0x180D);
    QCOMPARE(service.objectName(), QStringLiteral("{0000180d-0000-1000-8000-00805f9b34fb}"));
    QCOMPARE(service.uuidText().toString(), QStringLiteral("6157"));
    QCOMPARE(changed.size(), 1);
    QVERIFY(!service.isValid());
}

void TestBluetoothCharacteristics::serviceUuidRefusedOnce()
{
    BluetoothLeService service;
    QTest::ignoreMessage(QtWarningMsg, "Service UUID failed");
    // "180D" fails to parse (see parseUuid_data), yet the value is still kept. The later numeric
    // setUuid is then refused as "already set", and uuidText still reads "180D".
    service.setUuid(QStringLiteral("180D"));
    QCOMPARE(service.objectName(), QString());
    QTest::ignoreMessage(QtWarningMsg, "Service UUID already set QVariant(QString, \"180D\")");
    service.setUuid(0x180D);
    QCOMPARE(service.uuidText().toString(), QStringLiteral("180D"));
}

// Declared characteristics are taken over by UUID; every configuration descriptor
// is written once per discovery, with indications for a characteristic that only
// indicates; the list does not grow when details are discovered again.
void TestBluetoothCharacteristics::detailsDiscovered()
{
    auto* platform = new FakeGattService(
        HeartRate, { characteristic(Measurement, Characteristic::Notify, { presentation(4), Configuration }),
                     characteristic(Location, Characteristic::Indicate, { presentation(4), Configuration }),
                     characteristic(Control, Characteristic::Write, { presentation(4) }) });
    BluetoothLeService service;
    QTest::ignoreMessage(QtWarningMsg, "CharacteristicPresentationFormat not found for \"\"");
    // The characteristic is declared from QML with only its UUID, before any platform service
    // exists.
    auto* declared = new Characteristic(&service);
    declared->uuid(0x2A37);
    // setService starts exactly one discovery and makes the service valid; uuidText becomes the
    // platform's braced UUID.
    service.setService(platform);
    QCOMPARE(platform->discoveries, 1);
    QVERIFY(service.isValid());
    QCOMPARE(service.uuidText().toString(), QStringLiteral("{0000180d-0000-1000-8000-00805f9b34fb}"));

    // The declared object is reused as the first entry and gets format 4. Configuration is written
    // 0100 for the notifying Measurement and 0200 for the indicating Location. Control has no
    // configuration descriptor, so it gets no write.
    platform->finishDiscovery();
    const QList<Characteristic*> list = service.characteristicList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.first(), declared);
    QVERIFY(declared->isValid());
    QCOMPARE(declared->dataFormat(), 4);
    QCOMPARE(platform->writes.size(), 2);
    QCOMPARE(platform->writes.at(0).characteristic, Measurement);
    QCOMPARE(platform->writes.at(0).descriptor, Configuration.uuid);
    QCOMPARE(platform->writes.at(0).data, QByteArray::fromHex("0100"));
    QCOMPARE(platform->writes.at(1).characteristic, Location);
    QCOMPARE(platform->writes.at(1).data, QByteArray::fromHex("0200"));

    platform->finishDiscovery();
    QCOMPARE(service.characteristicList(), list);
    // Counting children as well confirms that no extra characteristic objects were created.
    QCOMPARE(service.findChildren<Characteristic*>().size(), 3);
}

void TestBluetoothCharacteristics::valuesReachTheirCharacteristic()
{
    // Format 14 is sint16, so the notified bytes "ffff" decode to -1 as a qlonglong, as in the
    // decode rows.
    auto* platform = new FakeGattService(HeartRate, { characteristic(Measurement, Characteristic::Notify, { presentation(14) }) });
    BluetoothLeService service(platform, nullptr);
    QCOMPARE(service.objectName(), QStringLiteral("{0000180d-0000-1000-8000-00805f9b34fb}"));
    QCOMPARE(service.name(), QStringLiteral("Unknown Name"));
    platform->finishDiscovery();
    platform->notify(Measurement, QByteArray::fromHex("ffff"));
    QCOMPARE(service.characteristicList().first()->value(), QVariant(qlonglong(-1)));
}

void TestBluetoothCharacteristics::errorsAreForwardedByTheService()
{
    auto* platform = new FakeGattService(HeartRate, { characteristic(Control, Characteristic::Write, { presentation(4) }) });
    BluetoothLeService service(platform, nullptr);
    platform->finishDiscovery();
    // After two discoveries, the service still reports one characteristic error exactly once.
    // Argument 1 carries the characteristic's braced UUID.
    platform->finishDiscovery();
    QSignalSpy errors(&service, &BluetoothLeService::readWriteError);
    service.characteristicList().first()->value();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(1).toString(), QStringLiteral("{00002a39-0000-1000-8000-00805f9b34fb}"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestBluetoothCharacteristics)
#include "tst_bluetoothcharacteristics.moc"
