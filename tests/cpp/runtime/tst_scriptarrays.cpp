// Native helpers handed a sparse script array: a script sets an array's length as it
// likes, far past the elements it holds, and no helper sizes or walks anything by that
// length (reserving it ended the process, walking it took minutes).
#include "runtime/daxumapplication.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The helpers under test, and `sparseArray(length)`: two elements, at 0 and 7, in an
// array whose length says `length`.
const char kDocument[] = R"(
import QtQuick
import Daxum
import Daxum.impl

Item {
    function sparseArray(length) {
        const array = []
        array[0] = {"id": 2, "name": "b", "status": "requested"}
        array[7] = {"id": 1, "name": "a", "status": "confirmed"}
        array.length = length
        return array
    }

    JsonListModel {
        id: listModel
        keyField: "id"
    }

    DynamicTableModel {
        id: tableModel
        DynamicTableModelColumn { display: "name" }
    }

    ViewportColumn {
        id: column
        delegate: Item {}
    }

    PropertyFanout {
        id: fanout
    }
}
)";

} // namespace

class TestScriptArrays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void helpersWalkTheElementsHeld_data();
    void helpersWalkTheElementsHeld();

private:
    std::unique_ptr<DaxumApplication> m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

void TestScriptArrays::initTestCase()
{
    m_application = std::make_unique<DaxumApplication>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_application->initialize(m_engine.get());
}

void TestScriptArrays::helpersWalkTheElementsHeld_data()
{
    QTest::addColumn<qint64>("length");
    // A function body over `sparse` and `length`; its result is compared as JSON.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("warning");

    struct Case {
        const char* helper;
        const char* body;
        const char* result;
        const char* warning;
    };
    const Case cases[] = {
        {"UserLists.sortByStatusAndPosition",
         "UserLists.sortByStatusAndPosition(sparse); return [sparse[0].id, sparse[7].id, 1 in sparse, "
         "sparse.length === length]",
         "[1,2,false,true]", ""},
        {"JsonValues.equal",
         "const other = sparseArray(length); const changed = sparseArray(length); changed[7] = 0; "
         "return [JsonValues.equal(sparse, other), JsonValues.equal(sparse, changed)]",
         "[true,false]", ""},
        {"JsonValues.copy",
         "const copy = JsonValues.copy(sparse); return [copy.length === length, copy[0].id, copy[7].id, 3 in copy]",
         "[true,2,1,false]", ""},
        {"JsonValues.jsonCopy",
         "const copy = JsonValues.jsonCopy(sparse); return [copy.length === length, copy[0].id, copy[7].id, 3 in copy]",
         "[true,2,1,false]", ""},
        {"JsonListModel.source", "listModel.source = sparse; return [listModel.count]", "[2]", ""},
        {"DynamicTableModel.rows", "tableModel.rows = sparse; return tableModel.rows.map(row => row.name)",
         "[\"b\",\"a\"]", ""},
        {"DynamicTableModel.appendRow", "tableModel.rows = []; tableModel.appendRow(sparse); return [tableModel.rowCount]",
         "[0]", "appendRow\\(\\): \"row\" is a sparse array"},
        {"ViewportColumn.model", "column.model = sparse; return [column.count]", "[2]", ""},
        {"PropertyFanout.value", "fanout.value = sparse; return fanout.value.map(entry => entry.id)", "[2,1]", ""},
        {"System.stringify", "return System.stringify(sparse)",
         R"("[{\"id\":2,\"name\":\"b\",\"status\":\"requested\"},{\"id\":1,\"name\":\"a\",\"status\":\"confirmed\"}]")",
         ""},
        {"System.typeOf", "return System.typeOf(sparse)", "\"list\"", ""},
    };
    // The largest length, and the largest that a conversion counting in int takes for one.
    for (const qint64 length : {qint64(4294967295), qint64(2147483647)}) {
        for (const Case& entry : cases) {
            QTest::addRow("%s, length %lld", entry.helper, length)
                << length << QString::fromUtf8(entry.body) << QString::fromUtf8(entry.result)
                << QString::fromUtf8(entry.warning);
        }
    }
}

void TestScriptArrays::helpersWalkTheElementsHeld()
{
    QFETCH(qint64, length);
    QFETCH(QString, body);
    QFETCH(QString, result);
    QFETCH(QString, warning);

    QQmlComponent component(m_engine.get());
    component.setData(kDocument, QUrl(QStringLiteral("file:///helpers.qml")));
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    if (warning.isEmpty())
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    else
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QQmlExpression expression(qmlContext(root.get()), root.get(),
                              QStringLiteral("JSON.stringify((function(sparse, length) { %1 })(sparseArray(%2), %2))")
                                  .arg(body).arg(length));
    const QVariant value = expression.evaluate();
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    QCOMPARE(value.toString(), result);
}

QTEST_MAIN(TestScriptArrays)
#include "tst_scriptarrays.moc"
