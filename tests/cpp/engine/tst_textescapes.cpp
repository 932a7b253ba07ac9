// Percent escapes of other players' texts undone until none is left, as a reader of
// addresses may undo them, in one scan.
#include "engine/textescapes.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

// What the one scan must give: one pass over the text undoing each escape, repeated
// until a pass changes nothing.
QString decodedPassByPass(QString text)
{
    static const QRegularExpression escape(QStringLiteral("%([0-9A-Fa-f]{2})"));
    for (;;) {
        QString decoded;
        qsizetype from = 0;
        for (auto match = escape.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            decoded += QStringView(text).mid(from, found.capturedStart() - from);
            decoded += QChar(found.captured(1).toUShort(nullptr, 16));
            from = found.capturedEnd();
        }
        decoded += QStringView(text).mid(from);
        if (decoded == text)
            return text;
        text = decoded;
    }
}

} // namespace

class TestTextEscapes : public QObject
{
    Q_OBJECT

private slots:
    void undoesEscapesUntilNoneIsLeft_data();
    void undoesEscapesUntilNoneIsLeft();
    void givesWhatPassesUntilNoChangeGive();
};

void TestTextEscapes::undoesEscapesUntilNoneIsLeft_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");

    QTest::newRow("no escape") << "img/car.png" << "img/car.png";
    QTest::newRow("escapes of either case") << "img/%2e%2E/%2fetc" << "img/..//etc";
    QTest::newRow("escaped twice") << "img/%252e%252e/car.png" << "img/../car.png";
    QTest::newRow("escaped three times") << "%25252e" << ".";
    QTest::newRow("an escape that undoing completes") << "%%32e" << ".";
    QTest::newRow("a percent sign before an escape") << "%%41" << "%A";
    QTest::newRow("runs of percent signs and digits") << "%%%a%a%a%" << "%%%a%a%a%";
    QTest::newRow("no digits after the sign") << "%g1%2" << "%g1%2";
    QTest::newRow("a character beyond ASCII") << "%ff%E9" << QStringLiteral("\u00ff\u00e9");
    QTest::newRow("escapes across text") << "a%20b%2Fc" << "a b/c";
    QTest::newRow("escape at the end") << "x%25" << "x%";
    QTest::newRow("empty") << "" << "";
}

void TestTextEscapes::undoesEscapesUntilNoneIsLeft()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(TextEscapes().percentDecoded(text), decoded);
}

// Random texts of the characters escapes are made of, with a fixed seed.
void TestTextEscapes::givesWhatPassesUntilNoChangeGive()
{
    const QString alphabet = QStringLiteral("%%%%%%2255eEaAfF0437cC6G/.:x\\ ");
    QRandomGenerator random(20261217);
    const TextEscapes escapes;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        for (int length = random.bounded(40); length > 0; --length)
            text += alphabet.at(random.bounded(alphabet.size()));
        QCOMPARE(escapes.percentDecoded(text), decodedPassByPass(text));
    }
}

QTEST_MAIN(TestTextEscapes)
#include "tst_textescapes.moc"
