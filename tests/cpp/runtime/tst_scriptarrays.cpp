// Native helpers handed script arrays: a script sets an array's length as it likes, far
// past the elements it holds. A conversion puts each element at its index and a hole where
// JSON writes null; an array whose length is out of all proportion to what it holds is
// refused with one warning, never walked by its length (reserving it ended the process,
// walking it took minutes) nor converted with its elements moved.
#include "runtime/bridge/nativeobjectbridge.h"
#include "runtime/daxumapplication.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The helpers under test, and `sparseArray(length)`: two elements, at 0 and 7, in an
// array whose length says `length`. The item editor's delegate writes into `edited`, the
// second object it binds (the first, its read target, takes the script value itself);
// the native object named `nativeObject` wraps `nativeTarget`.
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

    // Rows of any kind: the column's getter reads none of them.
    DynamicTableModel {
        id: anyRowTable
        DynamicTableModelColumn { display: function(index) { return "" } }
    }

    PropertyDelegateBase {
        id: editorDelegate
        propName: "cells"
        bindingActive: true
        Component.onCompleted: {
            addBindingTarget(readTarget)
            addBindingTarget(edited)
        }
    }

    QtObject {
        id: readTarget
        property var cells
    }

    QtObject {
        id: edited
        property var cells
    }

    QtObject {
        id: nativeTarget
        objectName: "nativeTarget"
        property var data
    }
}
)";

// The helpers that convert script values: a function body over `value`, and the body
// whose result it gives where the helper converts as JSON writes.
struct ConvertingHelper {
    const char* helper;
    const char* body;
    const char* expected;
};

const char kAsJson[] = "return JSON.stringify(value)";
const char kLength[] = "return value.length";

const ConvertingHelper kConvertingHelpers[] = {
    {"System.stringify", "return System.stringify(value)", kAsJson},
    {"System.serialize", "return String(System.serialize(value))", kAsJson},
    {"JsonListModel.source", "listModel.source = value; return JSON.stringify(listModel.source)", kAsJson},
    {"DynamicTableModel.rows", "anyRowTable.rows = value; return JSON.stringify(anyRowTable.rows)", kAsJson},
    {"DynamicTableModel.appendRow",
     "anyRowTable.rows = []; anyRowTable.appendRow(value); return JSON.stringify(anyRowTable.getRow(0))", kAsJson},
    {"ViewportColumn.model", "column.model = value; return column.count", kLength},
    {"PropertyFanout.value", "fanout.value = value; return JSON.stringify(fanout.value)", kAsJson},
    {"PropertyDelegateBase.modelWrite", "editorDelegate.modelWrite = value; return JSON.stringify(edited.cells)",
     kAsJson},
    {"NativeObject.setProperty", "nativeObject.setProperty('data', value); return JSON.stringify(nativeTarget.data)",
     kAsJson},
};

// `body` run over the value that `value` (an expression) makes, its result as JSON.
QString evaluatedOver(QObject* root, const QString& value, const QString& body)
{
    QQmlExpression expression(qmlContext(root), root,
                              QStringLiteral("JSON.stringify((function(value) { %1 })(%2))").arg(body, value));
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        return expression.error().toString();
    return result.toString();
}

} // namespace

class TestScriptArrays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // An array whose length runs far past its two elements: a helper that keeps holes walks
    // the elements held; a conversion refuses it, at any depth, with one warning and keeps
    // what it had.
    void lengthsFarPastTheElements_data();
    void lengthsFarPastTheElements();
    // Arrays with holes, of lengths in proportion to what they hold, and symbols at any
    // depth: converted as JSON writes them.
    void conversionsPutEachElementAtItsIndex_data();
    void conversionsPutEachElementAtItsIndex();
    // A symbol by itself: converted as JSON writes it, as nothing: the helper gives what it
    // gives for undefined.
    void aSymbolAloneConvertsAsUndefined_data();
    void aSymbolAloneConvertsAsUndefined();

private:
    // The document made anew, with `nativeObject` wrapping its `nativeTarget`.
    std::unique_ptr<QObject> createdDocument();

    std::unique_ptr<DaxumApplication> m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

void TestScriptArrays::initTestCase()
{
    m_application = std::make_unique<DaxumApplication>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_application->initialize(m_engine.get());
}

std::unique_ptr<QObject> TestScriptArrays::createdDocument()
{
    QQmlComponent component(m_engine.get());
    component.setData(kDocument, QUrl(QStringLiteral("file:///helpers.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        qWarning().noquote() << component.errorString();
        return root;
    }
    auto* nativeObject = new NativeObjectBridge(root->findChild<QObject*>(QStringLiteral("nativeTarget")), root.get());
    m_engine->rootContext()->setContextProperty(QStringLiteral("nativeObject"), nativeObject);
    return root;
}

void TestScriptArrays::lengthsFarPastTheElements_data()
{
    QTest::addColumn<qint64>("length");
    // A function body over `sparse` and `length`; its result is compared as JSON.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");
    // The helper named in the one warning of a refused conversion; none where the
    // helper walks the elements held.
    QTest::addColumn<QString>("refusedBy");

    struct Case {
        const char* helper;
        const char* body;
        const char* result;
        const char* refusedBy;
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
        // A refused value leaves what the helper held before.
        {"JsonListModel.source",
         "listModel.source = [{id: 5}]; listModel.source = sparse; return [listModel.count, listModel.get(0).id]",
         "[1,5]", "JsonListModel.source"},
        {"JsonListModel.source, nested",
         "listModel.source = [{id: 5}]; listModel.source = [{id: 1, tags: sparse}]; "
         "return [listModel.count, listModel.get(0).id]",
         "[1,5]", "JsonListModel.source"},
        {"DynamicTableModel.rows",
         "tableModel.rows = [{name: 'kept'}]; tableModel.rows = sparse; return tableModel.rows.map(row => row.name)",
         "[\"kept\"]", "DynamicTableModel.rows"},
        {"DynamicTableModel.rows, nested",
         "tableModel.rows = [{name: 'kept'}]; tableModel.rows = [{name: 'n', tags: sparse}]; "
         "return tableModel.rows.map(row => row.name)",
         "[\"kept\"]", "DynamicTableModel.rows"},
        {"DynamicTableModel.appendRow", "tableModel.rows = []; tableModel.appendRow(sparse); return [tableModel.rowCount]",
         "[0]", "DynamicTableModel.appendRow()"},
        {"DynamicTableModel.appendRow, nested",
         "tableModel.rows = []; tableModel.appendRow({name: 'n', tags: sparse}); return [tableModel.rowCount]", "[0]",
         "DynamicTableModel.appendRow()"},
        {"DynamicTableModel.setRow, nested",
         "tableModel.rows = [{name: 'kept'}]; tableModel.setRow(0, {name: 'n', tags: sparse}); "
         "return tableModel.rows.map(row => row.name)",
         "[\"kept\"]", "DynamicTableModel.setRow()"},
        {"ViewportColumn.model", "column.model = sparse; return [column.count]", "[0]", "ViewportColumn.model"},
        {"ViewportColumn.model, nested", "column.model = {tags: sparse}; return [column.count]", "[0]",
         "ViewportColumn.model"},
        {"PropertyFanout.value", "fanout.value = ['kept']; fanout.value = sparse; return fanout.value", "[\"kept\"]",
         "PropertyFanout.value"},
        {"PropertyFanout.value, nested", "fanout.value = ['kept']; fanout.value = {tags: sparse}; return fanout.value",
         "[\"kept\"]", "PropertyFanout.value"},
        {"System.stringify", "return System.stringify(sparse)", "\"\"", "System.stringify()"},
        {"System.stringify, nested", "return System.stringify({tags: sparse})", "\"\"", "System.stringify()"},
        {"System.serialize, nested", "return String(System.serialize({tags: sparse}))",
         "\"\"", "System.serialize()"},
        {"System.typeOf", "return System.typeOf(sparse)", "\"null\"", "System.typeOf()"},
        {"System.typeOf, nested", "return System.typeOf([sparse])", "\"null\"", "System.typeOf()"},
        {"PropertyDelegateBase.modelWrite, nested",
         "editorDelegate.modelWrite = ['kept']; editorDelegate.modelWrite = [sparse]; return edited.cells",
         "[\"kept\"]", "PropertyDelegateBase.modelWrite"},
        {"NativeObject.setProperty, nested",
         "nativeObject.setProperty('data', 'kept'); nativeObject.setProperty('data', {tags: sparse}); "
         "return nativeTarget.data",
         "\"kept\"", "NativeObject.setProperty()"},
    };
    // The largest length, and the largest that a conversion counting in int takes for one.
    for (const qint64 length : {qint64(4294967295), qint64(2147483647)}) {
        for (const Case& entry : cases) {
            QTest::addRow("%s, length %lld", entry.helper, length)
                << length << QString::fromUtf8(entry.body) << QString::fromUtf8(entry.result)
                << QString::fromUtf8(entry.refusedBy);
        }
    }
}

void TestScriptArrays::lengthsFarPastTheElements()
{
    QFETCH(qint64, length);
    QFETCH(QString, body);
    QFETCH(QString, result);
    QFETCH(QString, refusedBy);

    const std::unique_ptr<QObject> root = createdDocument();
    QVERIFY(root);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    if (!refusedBy.isEmpty()) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1: not converted: an array's length (%2) is "
                                                                     "out of all proportion to the elements it holds")
                                                          .arg(refusedBy)
                                                          .arg(length)));
    }
    QQmlExpression expression(qmlContext(root.get()), root.get(),
                              QStringLiteral("JSON.stringify((function(sparse, length) { %1 })(sparseArray(%2), %2))")
                                  .arg(body).arg(length));
    const QVariant value = expression.evaluate();
    QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    QCOMPARE(value.toString(), result);
}

void TestScriptArrays::conversionsPutEachElementAtItsIndex_data()
{
    // A function body over `value`; its result and that of `expected` are compared as JSON.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    // An expression that makes the array.
    QTest::addColumn<QString>("value");

    const struct {
        const char* name;
        const char* value;
    } values[] = {
        {"one element of new Array(5)", "(() => { const a = new Array(5); a[2] = 'x'; return a })()"},
        {"length set past the elements", "(() => { const b = [1, 2, 3]; b.length = 6; return b })()"},
        {"an element 5000 places on", "(() => { const c = []; c[0] = 1; c[5000] = 2; return c })()"},
        {"a symbol as an element", "[1, Symbol('s')]"},
        // Keys in order: a converted object's map orders them.
        {"symbols in an object and deeper", "[{id: 1, o: {s: Symbol('o')}, s: Symbol('s'), t: [Symbol('t')]}]"},
    };
    for (const ConvertingHelper& helper : kConvertingHelpers) {
        for (const auto& entry : values) {
            QTest::addRow("%s, %s", helper.helper, entry.name)
                << QString::fromUtf8(helper.body) << QString::fromUtf8(helper.expected)
                << QString::fromUtf8(entry.value);
        }
    }
}

void TestScriptArrays::conversionsPutEachElementAtItsIndex()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    QFETCH(QString, value);

    const std::unique_ptr<QObject> root = createdDocument();
    QVERIFY(root);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(evaluatedOver(root.get(), value, body), evaluatedOver(root.get(), value, expected));
}

void TestScriptArrays::aSymbolAloneConvertsAsUndefined_data()
{
    QTest::addColumn<QString>("body");

    for (const ConvertingHelper& helper : kConvertingHelpers)
        QTest::newRow(helper.helper) << QString::fromUtf8(helper.body);
}

void TestScriptArrays::aSymbolAloneConvertsAsUndefined()
{
    QFETCH(QString, body);

    const std::unique_ptr<QObject> root = createdDocument();
    QVERIFY(root);
    QCOMPARE(evaluatedOver(root.get(), QStringLiteral("Symbol('s')"), body),
             evaluatedOver(root.get(), QStringLiteral("undefined"), body));
}

QTEST_MAIN(TestScriptArrays)
#include "tst_scriptarrays.moc"
