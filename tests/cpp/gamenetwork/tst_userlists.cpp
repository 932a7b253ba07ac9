// The native sort of user lists: friendship status first, the server's position next,
// equal users in their order; odd records sort where their missing values put them.
#include "runtime/gamenetwork/userlists.h"

#include <QJSEngine>
#include <QTest>

// Runs each list through sortByStatusAndPosition in one engine and reads back the ids in their new
// order.
class tst_UserLists : public QObject
{
    Q_OBJECT

private slots:
    void sortsByStatusThenPosition_data();
    void sortsByStatusThenPosition();
    void leavesAnythingButAnArray();

private:
    QJSEngine m_engine;
};

void tst_UserLists::sortsByStatusThenPosition_data()
{
    QTest::addColumn<QString>("users");
    QTest::addColumn<QString>("order");

    // Expected order: confirmed, pending, requested, then no status.
    QTest::newRow("statuses") << R"([{"id": 1}, {"id": 2, "status": "requested"}, {"id": 3, "status": "confirmed"},
                                   {"id": 4, "status": "pending"}])"
                              << "3,4,2,1";
    // Confirmed 4 (pos 2) before 1 (pos 4), then pending 5, then statusless 3 and 6 (both pos 0,
    // kept in list order) before 2 (pos 3).
    QTest::newRow("positions within a status, equal ones in their order")
        << R"([{"id": 1, "status": "confirmed", "pos": 4}, {"id": 2, "pos": 3}, {"id": 3, "pos": 0},
              {"id": 4, "status": "confirmed", "pos": 2}, {"id": 5, "status": "pending", "pos": 9}, {"id": 6, "pos": 0}])"
        << "4,1,5,3,6,2";
    QTest::newRow("null, empty and missing status alike, after other statuses")
        << R"([{"id": 1, "status": null}, {"id": 2, "status": ""}, {"id": 3}, {"id": 4, "status": "blocked"}])"
        << "4,1,2,3";
    // Positions -1, "1" as 0, NaN as 0 and 2 give 3, 2, 4, 1, with 2 and 4 tied at 0 and kept in
    // order.
    QTest::newRow("a position that is no number counts as 0")
        << R"([{"id": 1, "pos": 2}, {"id": 2, "pos": "1"}, {"id": 3, "pos": -1}, {"id": 4, "pos": NaN}])" << "3,2,4,1";
    // null and 7 sort with the statusless after 2 and print as empty ids.
    QTest::newRow("entries that are no objects count as without status")
        << R"([null, {"id": 2, "status": "pending"}, 7])" << "2,,";
    QTest::newRow("empty") << "[]" << "";
}

void tst_UserLists::sortsByStatusThenPosition()
{
    QFETCH(QString, users);
    QFETCH(QString, order);
    // Parentheses make the literal an expression; the text is script, not JSON, so NaN is
    // accepted.
    QJSValue list = m_engine.evaluate(QStringLiteral("(") + users + QStringLiteral(")"));
    QVERIFY(list.isArray());
    // The sort acts on the array this QJSValue refers to, so the same value is read back
    // afterwards.
    UserLists().sortByStatusAndPosition(list);
    const QJSValue ids = m_engine.evaluate(QStringLiteral("(function(list) { return list.map(user => "
                                                          "user && user.id ? user.id : '').join(',') })"))
                             .call({list});
    QCOMPARE(ids.toString(), order);
}

void tst_UserLists::leavesAnythingButAnArray()
{
    // An object with a length is not an array: id 2 stays first although a confirmed entry would
    // sort ahead of it.
    QJSValue record = m_engine.evaluate(QStringLiteral(R"(({"0": {"id": 2, "status": "z"}, "1": {"id": 1,
                                                          "status": "confirmed"}, "length": 2}))"));
    UserLists().sortByStatusAndPosition(record);
    QCOMPARE(record.property(0).property(QStringLiteral("id")).toInt(), 2);
    // A string and an undefined value must pass through without a crash.
    UserLists().sortByStatusAndPosition(QJSValue(QStringLiteral("text")));
    UserLists().sortByStatusAndPosition(QJSValue());
}

QTEST_MAIN(tst_UserLists)
#include "tst_userlists.moc"
