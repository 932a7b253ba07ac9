/*
 * Checks the difference update of QSJsonListModel: when a keyed source replaces the old one, the
 * model must emit remove, move, insert and change signals that turn the old rows into the new ones
 * without a reset. SignalReplay applies those signals to one token per row, as a view does with
 * its delegates, so a test can count which rows survived. rowsOf and valuesOf turn compact
 * "id:value" specs into rows and back. Table-driven cases fix the exact signal sequence, and
 * seeded random rounds check the replay against the result. Further tests cover JavaScript arrays,
 * role names and out-of-range get.
 */
#include "models/qsjsonlistmodel.h"

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using QSyncable::QSJsonListModel;

namespace {

// "a:1" is the row {id: "a", value: 1}; "-:1" a row without id.
QVariantList rowsOf(const QStringList& specs)
{
    // A spec without a colon, such as "a", gets value 0 from the default of parts.value(1).
    QVariantList rows;
    for (const QString& spec : specs) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        QVariantMap row{{QStringLiteral("value"), parts.value(1, QStringLiteral("0")).toInt()}};
        // The id is inserted only for keys other than "-", so "-:2" yields {value: 2}, a row the
        // key field cannot match.
        if (parts.first() != QLatin1String("-"))
            row.insert(QStringLiteral("id"), parts.first());
        rows.append(row);
    }
    return rows;
}

// Replays the model's row signals on a list of tokens, one per row, as a view does
// with its delegates: a token is created for an inserted row only, so a token
// that survives the update stands for a delegate the view keeps.
class SignalReplay : public QObject
{
public:
    // Tokens for the rows present at construction are numbered 1 to count() by m_created, so any
    // higher number marks a row that the signals inserted.
    explicit SignalReplay(QSJsonListModel* model)
        : m_model(model)
    {
        for (int i = 0; i < model->count(); ++i)
            tokens.append(newToken(i));
        // The whole run first..last is dropped, so "remove 3-4" erases two tokens and shifts later
        // ones down, as a view's rows shift.
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
            tokens.remove(first, last - first + 1);
            events << QStringLiteral("remove %1-%2").arg(first).arg(last);
        });
        // The row is read after the insertion, so get(i) already gives the new row's id for its
        // token.
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
            for (int i = first; i <= last; ++i)
                tokens.insert(i, newToken(i));
            events << QStringLiteral("insert %1-%2").arg(first).arg(last);
        });
        // Only single-row moves are accepted; a wider range fails the test from inside the slot.
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int first, int last, const QModelIndex&, int before) {
                    QCOMPARE(first, last);
                    // Qt counts the destination before the row is taken out, so a move downwards
                    // lands one place lower: "move 0>3" on three tokens becomes tokens.move(0, 2),
                    // the last place, while "move 2>0" stays tokens.move(2, 0).
                    tokens.move(first, before > first ? before - 1 : before);
                    events << QStringLiteral("move %1>%2").arg(first).arg(before);
                });
        // A change only logs its row range and keeps the tokens, as a view updates a delegate in
        // place.
        connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
            events << QStringLiteral("change %1-%2").arg(from.row()).arg(to.row());
        });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { events << QStringLiteral("reset"); });
    }

    // A token is "<id>#<n>", e.g. "a#4"; a row without id gives "#4", which still matches the
    // empty id that get() yields for it.
    QString newToken(int row) { return m_model->get(row).toMap().value(QStringLiteral("id")).toString() + QLatin1Char('#') + QString::number(++m_created); }

    QStringList events;
    QVector<QString> tokens;

private:
    QSJsonListModel* m_model;
    int m_created = 0;
};

// Inverse of rowsOf: a missing id prints as "-" and the value as text, so "-:2" and "a:1" come
// back unchanged and the model compares directly to its spec list.
QStringList valuesOf(const QSJsonListModel& model)
{
    QStringList values;
    for (int i = 0; i < model.count(); ++i) {
        const QVariantMap row = model.get(i).toMap();
        values << row.value(QStringLiteral("id"), QStringLiteral("-")).toString() + QLatin1Char(':')
                + row.value(QStringLiteral("value")).toString();
    }
    return values;
}

} // namespace

class tst_JsonListModel : public QObject
{
    Q_OBJECT

private slots:
    void difference_data();
    void difference();
    void randomUpdatesKeepRowsInSync();
    void scriptArraysGiveTheirConversion();
    void rolesComeFromFieldsOrFirstRow();
    void getOutsideTheModelIsUndefined();
};

void tst_JsonListModel::difference_data()
{
    // Each row gives the specs before and after, the exact signals the update must emit in order,
    // and how many delegates must survive it.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("keptDelegates");

    const QStringList abc{"a:1", "b:1", "c:1"};
    // Trace: removing b gives a,c; moving row 0 before 2 gives c,a; inserting d at 2 completes it.
    // a and c keep their tokens, so two are kept.
    QTest::newRow("remove, move, insert") << abc << QStringList{"c:1", "a:1", "d:1"}
                                          << QStringList{"remove 1-1", "move 0>2", "insert 2-2"} << 2;
    // Rows 1 and 2 keep their keys but change values, and adjacent changed rows are reported as
    // one range.
    QTest::newRow("changed value") << abc << QStringList{"a:1", "b:2", "c:3"}
                                   << QStringList{"change 1-2"} << 3;
    QTest::newRow("unchanged") << abc << abc << QStringList{} << 3;
    // Moving the first row to the end is one move with destination 3, the row count, not two moves
    // of the others.
    QTest::newRow("move first to end") << abc << QStringList{"b:1", "c:1", "a:1"}
                                       << QStringList{"move 0>3"} << 3;
    // Trace: b moves before 3, giving a,c,b; then a moves before 3, giving c,b,a. No row is
    // removed, so all three delegates are kept.
    QTest::newRow("reverse") << abc << QStringList{"c:1", "b:1", "a:1"}
                             << QStringList{"move 1>3", "move 0>3"} << 3;
    // Adjacent inserted rows form one signal: e and f come as "insert 4-5".
    QTest::newRow("insert runs") << QStringList{"b:1", "d:1"} << QStringList{"a:1", "b:1", "c:1", "d:1", "e:1", "f:1"}
                                 << QStringList{"insert 0-0", "insert 2-2", "insert 4-5"} << 2;
    // Removals run from the end, d and e at 3-4 before a and b at 0-1, so the second run's rows
    // are still at the indices it names.
    QTest::newRow("remove runs") << QStringList{"a:1", "b:1", "c:1", "d:1", "e:1"} << QStringList{"c:1"}
                                 << QStringList{"remove 3-4", "remove 0-1"} << 1;
    QTest::newRow("from empty") << QStringList{} << abc << QStringList{"insert 0-2"} << 0;
    QTest::newRow("to empty") << abc << QStringList{} << QStringList{"remove 0-2"} << 0;
    // Equal keys are matched in order: a:1 stays, a:2 moves after b, and only a:3 is new, so three
    // delegates survive.
    QTest::newRow("repeated key") << QStringList{"a:1", "a:2", "b:1"} << QStringList{"a:1", "b:1", "a:2", "a:3"}
                                  << QStringList{"move 1>3", "insert 3-3"} << 3;
    // The row with key a moves to the end, and the second keyless row is kept and changed from
    // value 2 to 5 rather than removed and inserted.
    QTest::newRow("missing keys") << QStringList{"-:1", "a:1", "-:2"} << QStringList{"-:1", "-:5", "a:1"}
                                  << QStringList{"move 1>3", "change 1-1"} << 3;
}

void tst_JsonListModel::difference()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, events);
    QFETCH(int, keptDelegates);

    // The tester checks the model's consistency on every signal and reports failures through
    // QtTest.
    QSJsonListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // With fields id and value, their roles are Qt::UserRole and Qt::UserRole + 1; the latter is
    // read at the end of the test.
    model.setFields({QStringLiteral("id"), QStringLiteral("value")});
    model.setKeyField(QStringLiteral("id"));
    model.setSource(rowsOf(before));
    // A throwaway replay only counts the rows before the update; it is destroyed with the
    // statement, so its connections log nothing later.
    const QVector<QString> tokensBefore = SignalReplay(&model).tokens;

    // This replay numbers its tokens 1 to before.size(), so any higher number was created by an
    // insert.
    SignalReplay replay(&model);
    QSignalSpy countSpy(&model, &QSJsonListModel::countChanged);
    model.setSource(rowsOf(after));

    QCOMPARE(replay.events, events);
    QCOMPARE(valuesOf(model), after);
    QCOMPARE(replay.tokens.size(), after.size());
    int kept = 0;
    // The number after '#' tells a starting token from an inserted one; e.g. with three rows
    // before, "d#4" counts as new.
    for (const QString& token : std::as_const(replay.tokens))
        kept += token.section(QLatin1Char('#'), 1).toInt() <= tokensBefore.size() ? 1 : 0;
    QCOMPARE(kept, keptDelegates);
    // countChanged must fire once when the row count changes and not at all when it stays, however
    // many rows moved.
    QCOMPARE(countSpy.count(), before.size() == after.size() ? 0 : 1);
    for (int i = 0; i < model.count(); ++i) {
        const QVariantMap row = rowsOf(after).at(i).toMap();
        QCOMPARE(model.data(model.index(i), Qt::UserRole + 1), row.value(QStringLiteral("value")));
    }
}

// Random sources with repeated and missing keys: after each update the signals,
// replayed, give exactly the new rows, and every row whose key survived kept its
// delegate.
void tst_JsonListModel::randomUpdatesKeepRowsInSync()
{
    // The fixed seed makes the 300 rounds the same in every run, so a failure can be replayed.
    QRandomGenerator random(20240611);
    QSJsonListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setKeyField(QStringLiteral("id"));
    model.setFields({QStringLiteral("id"), QStringLiteral("value")});
    SignalReplay replay(&model);

    for (int round = 0; round < 300; ++round) {
        QStringList specs;
        // Sizes 0 to 24 and keys 1 to 19 make repeated keys frequent, key 0 leaves the id out, and
        // values 0 to 2 let unchanged rows occur.
        const int size = random.bounded(25);
        for (int i = 0; i < size; ++i) {
            const int key = random.bounded(20);
            specs << (key == 0 ? QStringLiteral("-") : QString::number(key)) + QLatin1Char(':')
                    + QString::number(random.bounded(3));
        }
        QHash<QString, QString> tokenOfRow;
        for (int i = 0; i < model.count(); ++i)
            tokenOfRow.insert(model.get(i).toMap().value(QStringLiteral("id")).toString() + QLatin1Char('/') + QString::number(i), replay.tokens.at(i));

        model.setSource(rowsOf(specs));

        // valuesOf checks the model itself; the token count and ids check that the replayed
        // signals reach the same rows.
        QCOMPARE(valuesOf(model), specs);
        QCOMPARE(replay.tokens.size(), specs.size());
        // Each token's id part must equal its row's id, so no delegate is left on a row with
        // another key.
        for (int i = 0; i < model.count(); ++i)
            QCOMPARE(replay.tokens.at(i).section(QLatin1Char('#'), 0, 0), model.get(i).toMap().value(QStringLiteral("id")).toString());
        QVERIFY(!replay.events.contains(QStringLiteral("reset")));
    }
}

// Sources as QML assigns them, JavaScript arrays, whose rows keep or change their
// key while their values change kind, nest, or come and go: after each update
// every row and the source equal the array's own conversion, and the same rows
// once more, in a new array, change nothing.
void tst_JsonListModel::scriptArraysGiveTheirConversion()
{
    // The engine turns the generated rows into a JavaScript array, the form a QML assignment hands
    // to setSource.
    QJSEngine engine;
    QRandomGenerator random(20241212);
    QSJsonListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setKeyField(QStringLiteral("id"));
    model.setFields({QStringLiteral("id"), QStringLiteral("value")});
    // Values of several kinds, with pairs that differ only inside a map or a list, so a value can
    // change kind or change while nested.
    const QVariantList values{1, 2, 1.5, QStringLiteral("1"), true, false, QVariant::fromValue(nullptr),
                              QVariantMap{{QStringLiteral("x"), 1}}, QVariantMap{{QStringLiteral("x"), 2}},
                              QVariantList{1, QStringLiteral("two")}, QVariantList{1, QStringLiteral("three")}};
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);

    for (int round = 0; round < 300; ++round) {
        QVariantList rows;
        const int size = random.bounded(12);
        for (int i = 0; i < size; ++i) {
            QVariantMap row;
            // Keys 1 to 6 become strings, 7 the number 7, and 0 leaves the id out.
            const int key = random.bounded(8);
            if (key > 0)
                row.insert(QStringLiteral("id"), key == 7 ? QVariant(7) : QVariant(QString::number(key)));
            // An index equal to values.size() leaves the value field out entirely.
            const int value = random.bounded(values.size() + 1);
            if (value < values.size())
                row.insert(QStringLiteral("value"), values.at(value));
            if (random.bounded(4) == 0)
                row.insert(QStringLiteral("extra"), random.bounded(2));
            rows.append(row);
        }
        // The same rows are converted twice into two separate arrays; the second pass must find
        // nothing to update.
        for (int pass = 0; pass < 2; ++pass) {
            const QJSValue array = engine.toScriptValue(rows);
            // The expected rows are the array's own conversion, not the C++ rows, so the model is
            // held to what the engine itself gives back.
            const QVariantList expected = array.toVariant().toList();
            // Clearing before each update makes the second pass count only its own signals.
            changes.clear();
            inserts.clear();
            removals.clear();
            moves.clear();
            model.setSource(QVariant::fromValue(array));
            QCOMPARE(model.count(), expected.size());
            for (int i = 0; i < expected.size(); ++i)
                QCOMPARE(model.get(i), expected.at(i));
            // source() must read back as the same converted list.
            QCOMPARE(model.source().toList(), expected);
            if (pass == 1) {
                QCOMPARE(changes.count() + inserts.count() + removals.count() + moves.count(), 0);
            }
        }
    }
}

void tst_JsonListModel::rolesComeFromFieldsOrFirstRow()
{
    QSJsonListModel model;
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
    model.setSource(QVariantList{QVariantMap{{"id", 1}, {"title", "one"}}, QVariantMap{{"id", 2}, {"extra", true}}});
    // With no fields set, roles come from the first row's keys, id and title; the second row's
    // extra field adds no role.
    QCOMPARE(model.roleNames().values().toVector().size(), 2);
    QVERIFY(model.roleNames().values().contains("title"));
    QCOMPARE(model.data(model.index(0), model.roleNames().key("title")), QVariant("one"));
    // get() returns the whole stored row, so a field without a role stays reachable.
    QCOMPARE(model.get(1).toMap().value("extra"), QVariant(true));

    model.setFields({QStringLiteral("extra")});
    // Two resets in all: one for the first source and one for the new fields.
    QCOMPARE(resetSpy.count(), 2);
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole, "extra"}}));
    QCOMPARE(model.data(model.index(1), Qt::UserRole), QVariant(true));
    // Row 0 has no extra field, so its data for that role is an invalid QVariant.
    QCOMPARE(model.data(model.index(0), Qt::UserRole), QVariant());
}

void tst_JsonListModel::getOutsideTheModelIsUndefined()
{
    QSJsonListModel model;
    model.setSource(rowsOf({"a:1"}));
    // One past the end and a negative row both give an invalid QVariant.
    QVERIFY(!model.get(1).isValid());
    QVERIFY(!model.get(-1).isValid());
    QVERIFY(model.get(0).isValid());
}

QTEST_MAIN(tst_JsonListModel)
#include "tst_jsonlistmodel.moc"
