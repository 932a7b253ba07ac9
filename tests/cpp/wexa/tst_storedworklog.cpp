// A stored worklog read from its JSON text without parsing it in full: where the
// quick reading decides, it decides as the full parse does, with the same record;
// texts that are no valid JSON, or use what it leaves to the full parse, it never
// decides.
#include "app/store/storedworklog.h"

#include <QJsonDocument>
#include <QTest>

#include <cmath>

using Reading = StoredWorklog::Reading;

// A single data-driven test: each row gives a worklog text and whether the quick reading is
// expected to reach a verdict on it.
class TestStoredWorklog : public QObject
{
    Q_OBJECT

private slots:
    void quickReadingDecidesAsTheFullParse_data();
    void quickReadingDecidesAsTheFullParse();
};

namespace {

// A worklog as Jira and the data layer write it, with `extra` members after its own.
QByteArray worklogText(const QByteArray& id, const QByteArray& extra = {})
{
    // The id is spliced into both the self link and the id member. extra goes right before the
    // closing brace, so it has to start with a comma. The nested author object, null, true, an
    // empty array and the numbers 2.5 and -3 are members the quick reading has to step over.
    return R"({"self":"https://jira.example/rest/api/2/issue/7/worklog/)" + id
           + R"(","author":{"name":"ann","avatarUrls":{"48x48":"https://a/1","16x16":"https://a/2"},"active":true,)"
             R"("timeZone":null,"groups":[1,2.5,-3,{"x":[]}]},"comment":"Fixed it","started":"2024-12-30T08:15:00.000+0100",)"
             R"("timeSpent":"1h 30m","timeSpentSeconds":5400,"id":")"
           + id + R"(","issueId":"7")" + extra + "}";
}

} // namespace

// id is the member key the reader is asked for, text the stored JSON, and decided whether
// StoredWorklog::read must return something other than Unsure.
void TestStoredWorklog::quickReadingDecidesAsTheFullParse_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("decided");

    // Rows the quick reading must decide, asked for id "10" unless another is given.
    const auto decided = [](const char* name, const QByteArray& text, const QString& id = QStringLiteral("10")) {
        QTest::newRow(name) << id << text << true;
    };
    const auto leftToTheParse = [](const char* name, const QByteArray& text) {
        QTest::newRow(name) << QStringLiteral("10") << text << false;
    };

    decided("as Jira writes it", worklogText("10"));
    decided("running timer", worklogText("10", R"(,"tracking":true)"));
    decided("tracking false and null", worklogText("10", R"(,"tracking":false)"));
    decided("tracking null", worklogText("10", R"(,"tracking":null)"));
    decided("escapes and UTF-8 in the comment",
            R"({"id":"10","issueId":"7","started":"2024-12-30T08:15:00.000+0100","comment":"Gr\u00fc\u00dfe \"5 \u20ac\"\n\/\\\t\b\f\r, Grüße €"})");
    decided("no comment, no duration", R"({"id":"10","issueId":"7","started":"2024-12-30"})");
    // The -0 checks that the sign of a negative zero survives, which the test compares separately.
    decided("fractional and negative zero durations",
            R"({"id":"10","issueId":"7","started":"2025-03-30T03:15:00.000+0200","timeSpentSeconds":-0,"x":1800.25})");
    decided("fractional duration", R"({"id":"10","issueId":"7","started":"2025-10-26T02:30:00.000+0100","timeSpentSeconds":1800.5})");
    decided("spaces everywhere", " \n{ \"id\" : \"10\" ,\t\"issueId\":\"7\" , \"started\" : \"2024-12-30T08:15:00.000+0000\" }\r\n");
    // Asked for 10 while the text holds 11: the row only requires that both readings give the same
    // verdict.
    decided("id of another member", worklogText("11"));
    decided("empty id", R"({"id":"","issueId":"7","started":"2024-12-30"})", QString());
    decided("no id", R"({"issueId":"7","started":"2024-12-30"})");
    decided("no issue", R"({"id":"10","started":"2024-12-30"})");
    decided("empty issue", R"({"id":"10","issueId":"","started":"2024-12-30"})");
    decided("unreadable start", R"({"id":"10","issueId":"7","started":"yesterday"})");
    decided("no start", R"({"id":"10","issueId":"7"})");
    decided("empty object", "{}");

    // Values other than texts where texts are read, and what the check leaves to the parse.
    leftToTheParse("whole-number id", R"({"id":10,"issueId":7,"started":"2024-12-30"})");
    // A null where a comment text would be must not be decided quickly, though the text is valid
    // JSON.
    leftToTheParse("null comment", R"({"id":"10","issueId":"7","started":"2024-12-30","comment":null})");
    leftToTheParse("duration as text", R"({"id":"10","issueId":"7","started":"2024-12-30","timeSpentSeconds":"60"})");
    leftToTheParse("tracking as a number", worklogText("10", R"(,"tracking":1)"));
    leftToTheParse("escaped surrogates", R"({"id":"10","issueId":"7","started":"2024-12-30","comment":"\ud83d\ude00"})");
    leftToTheParse("exponent", worklogText("10", R"(,"x":1e5)"));
    leftToTheParse("long number", worklogText("10", R"(,"x":1234567890123456)"));
    leftToTheParse("escaped member name", R"({"i\u0064":"10","issueId":"7","started":"2024-12-30"})");
    // The same member twice: which one counts is left to the full parse.
    leftToTheParse("id twice", R"({"id":"9","issueId":"7","started":"2024-12-30","id":"10"})");
    leftToTheParse("an array", R"([{"id":"10","issueId":"7","started":"2024-12-30"}])");
    leftToTheParse("a text", R"("10")");
    // Seventy nested arrays in a member the record does not use.
    leftToTheParse("deep nesting", R"({"id":"10","issueId":"7","started":"2024-12-30","x":)" + QByteArray(70, '[')
                                       + QByteArray(70, ']') + "}");
    // No JSON.
    leftToTheParse("trailing comma", R"({"id":"10","issueId":"7","started":"2024-12-30",})");
    leftToTheParse("unknown escape", R"({"id":"10","issueId":"7","started":"2024-12-30","comment":"\x"})");
    leftToTheParse("control character in a text", "{\"id\":\"10\",\"issueId\":\"7\",\"started\":\"2024-12-30\",\"comment\":\"a\tb\"}");
    leftToTheParse("invalid UTF-8", "{\"id\":\"10\",\"issueId\":\"7\",\"started\":\"2024-12-30\",\"comment\":\"\xff\"}");
    leftToTheParse("overlong UTF-8", "{\"id\":\"10\",\"issueId\":\"7\",\"started\":\"2024-12-30\",\"comment\":\"\xc0\xaf\"}");
    leftToTheParse("leading zero", worklogText("10", R"(,"x":01)"));
    leftToTheParse("bare fraction point", worklogText("10", R"(,"x":1.)"));
    leftToTheParse("missing colon", R"({"id" "10","issueId":"7","started":"2024-12-30"})");
    leftToTheParse("unterminated text", R"({"id":"10","issueId":"7","started":"2024-12-30)");
    leftToTheParse("unclosed object", R"({"id":"10","issueId":"7","started":"2024-12-30")");
    leftToTheParse("text after the object", R"({"id":"10","issueId":"7","started":"2024-12-30"} x)");
    leftToTheParse("misspelt literal", worklogText("10", R"(,"tracking":ture)"));
}

// Compares the quick reading against QJsonDocument's full parse. An Unsure row ends after the
// first check. A decided row must parse without error, must agree with StoredWorklog::usable on
// whether the record is usable, and when it is, must fill every record field the same.
void TestStoredWorklog::quickReadingDecidesAsTheFullParse()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, text);
    QFETCH(bool, decided);

    WorklogRowBuilder::Record quick;
    const Reading reading = StoredWorklog::read(id, text, quick);
    QCOMPARE(reading != Reading::Unsure, decided);
    if (!decided)
        return;

    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
    // So every decided row must be valid JSON: the quick reading may decide only texts the full
    // parse accepts.
    QCOMPARE(error.error, QJsonParseError::NoError);
    WorklogRowBuilder::Record full;
    // The full parse's verdict on the same id, filling a separate record.
    const bool usable = StoredWorklog::usable(id, parsed.object(), full);
    QCOMPARE(reading == Reading::Usable, usable);
    // An unusable worklog's record fields are not compared.
    if (!usable)
        return;
    QCOMPARE(quick.id, full.id);
    QCOMPARE(quick.issueId, full.issueId);
    QCOMPARE(quick.started, full.started);
    QCOMPARE(quick.timeSpent, full.timeSpent);
    QCOMPARE(quick.comment, full.comment);
    QCOMPARE(quick.hasComment, full.hasComment);
    // As numbers, -0.0 and 0.0 are equal, so the sign bit is compared on its own.
    QCOMPARE(std::signbit(quick.seconds), std::signbit(full.seconds));
    QCOMPARE(quick.seconds, full.seconds);
    QCOMPARE(quick.tracking, full.tracking);
    QCOMPARE(quick.time, full.time);
    QCOMPARE(quick.timeValid, full.timeValid);
}

// Runs with a QCoreApplication only, as nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestStoredWorklog)
#include "tst_storedworklog.moc"
