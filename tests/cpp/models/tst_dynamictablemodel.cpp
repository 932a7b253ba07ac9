/*
 * Qt Test suite that drives the QML DynamicTableModel, a QmlPWTableModel, through small QML
 * documents and JavaScript snippets. It checks view notifications, row validation, column lookups,
 * cell writes, the header column and the JSON backup and restore. initTestCase builds one
 * application and one QML engine that every test shares. create() compiles a document around a
 * body and may hook the model before componentComplete; run() evaluates JavaScript with the model
 * bound as `model`. init turns every warning into a failure, so each test must declare its
 * expected messages before the call that emits them. cleanup waits for pooled work and deletes the
 * backup folder, so no test sees another's files.
 */
#include "runtime/daxumapplication.h"
#include "models/tablemodel/qmlpwtablemodel.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace {

// Two columns: "name" (with the tool tip "hint") and "age".
const QString kColumns = QStringLiteral(
    "DynamicTableModelColumn { display: \"name\"; toolTip: \"hint\" }\n"
    "DynamicTableModelColumn { display: \"age\" }\n");

// "A B C" is the rows [{name: "A", age: 1, hint: "a"}, {name: "B", age: 2, ...}, ...].
QString rowsOf(const QString& names)
{
    QStringList rows;
    // SkipEmptyParts makes an empty or all-space string yield no rows, so rowsOf("") is "[]",
    // which the empty-table cases rely on.
    const QStringList list = names.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The age is the 1-based position and the hint the lower-cased name, so "X Y" gives ages 1 and
    // 2 and hints "x" and "y". Numbers stay unquoted, so they reach the model as JavaScript
    // numbers.
    for (int i = 0; i < list.size(); ++i)
        rows << QStringLiteral("{name: \"%1\", age: %2, hint: \"%3\"}").arg(list.at(i)).arg(i + 1).arg(list.at(i).toLower());
    return QLatin1Char('[') + rows.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Reads the stored rows() list rather than what the view shows, so it still reports rows a model
// keeps but does not display, as in rowsMustBeAnArray. A row without a "name" contributes an empty
// word.
QString namesOf(const QmlPWTableModel& model)
{
    QStringList names;
    const QVariantList rows = model.rows().toList();
    for (const QVariant& row : rows)
        names << row.toMap().value(QStringLiteral("name")).toString();
    return names.join(QLatin1Char(' '));
}

QString cell(const QModelIndex& index)
{
    // Renders an index as "row,column", so dataChanged ranges compare as plain text; index(1, 0)
    // becomes "1,0".
    return QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
}

// The model's notifications to views and its QML change signals, as text.
class ModelEvents : public QObject
{
public:
    // Connects in the constructor. The notifications test builds this object in create()'s hook,
    // before completion, so signals emitted by componentComplete are recorded too. Entries appear
    // in emission order, and the lambdas stop when this object is destroyed because it is their
    // context object.
    explicit ModelEvents(QmlPWTableModel* model)
    {
        connect(model, &QAbstractItemModel::modelReset, this, [this] { events << "reset"; });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
            events << QStringLiteral("inserted %1-%2").arg(first).arg(last);
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
            events << QStringLiteral("removed %1-%2").arg(first).arg(last);
        });
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int first, int last, const QModelIndex&, int before) {
                    // `before` is the destination in QAbstractItemModel's convention, a row index
                    // counted before the move. Moving row 0 to the end of three rows records
                    // "moved 0-0>3".
                    events << QStringLiteral("moved %1-%2>%3").arg(first).arg(last).arg(before);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                    QStringList numbers;
                    for (int role : roles)
                        numbers << QString::number(role);
                    // An empty roles list prints as "[]", which is what setRow is expected to
                    // send. Qt::DisplayRole prints as 0.
                    events << QStringLiteral("changed %1-%2 [%3]").arg(cell(from), cell(to), numbers.join(','));
                });
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation, int first, int last) {
            events << QStringLiteral("header %1-%2").arg(first).arg(last);
        });
        connect(model, &QmlPWTableModel::rowsChanged, this, [this] { events << "rows"; });
        connect(model, &QmlPWTableModel::rowCountChanged, this, [this] { events << "rowCount"; });
        connect(model, &QmlPWTableModel::columnCountChanged, this, [this] { events << "columnCount"; });
    }

    // Filled by the lambdas and read or cleared directly by the tests.
    QStringList events;
};

QRegularExpression endingWith(const QString& text)
{
    // Escaping makes quotes, brackets and parentheses in model messages match literally. The
    // trailing $ anchors only the end, so any text the logger puts before the message still
    // matches.
    return QRegularExpression(QRegularExpression::escape(text) + QLatin1Char('$'));
}

} // namespace

class TestDynamicTableModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newColumnReadsUndefined();
    void columnRefusesWrongValues();
    void columnChangeSignals();

    void notifications_data();
    void notifications();
    void rowsMustBeAnArray();
    void columnLookups();
    void cellsOfRolesAColumnLacks();
    void writingCells();
    void headerColumn();

    void rowChecks_data();
    void rowChecks();
    void functionColumnsStillNeedEnoughProperties();
    void changedColumnsWaitForUpdateColumns();

    void backupFileFormat();
    void backupRefusals_data();
    void backupRefusals();
    void backupWriteFailure();
    void backupAndRestoreNeedFileUtils();
    void roundTrip();
    void restoreRebuildsRows_data();
    void restoreRebuildsRows();
    void restoreWarnsAboutUnknownDefinitions();
    void restoreOfEmptyModelData();
    void restoreFailures_data();
    void restoreFailures();
    void refusedRestoreKeepsRows();
    void asynchronousRestoreAppliesRowsFirst();
    void destroyingModelDuringWork_data();
    void destroyingModelDuringWork();

private:
    // beforeCompletion runs between beginCreate and completeCreate. Its null default skips the
    // hook.
    std::unique_ptr<QmlPWTableModel> create(const QString& body,
                                            const std::function<void(QmlPWTableModel*)>& beforeCompletion = {});
    // `extra` is appended as further QML lines, such as "backupFile: ..." or "columnAsHeader: 1".
    std::unique_ptr<QmlPWTableModel> createTable(const QString& names, const QString& extra = {});
    QJSValue run(QObject* object, const QString& code);
    QString backupFolder() const;
    void writeBackup(const QByteArray& content);

    // Created once in initTestCase and shared by all tests. Members are destroyed in reverse order
    // of declaration, so the engine goes before the application.
    std::unique_ptr<DaxumApplication> m_application;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

void TestDynamicTableModel::initTestCase()
{
    m_application = std::make_unique<DaxumApplication>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // Every create() and run() later uses this engine and its root context.
    m_application->initialize(m_engine.get());
}

void TestDynamicTableModel::init()
{
    // Any warning not announced with QTest::ignoreMessage fails the current test. An announced
    // message that never arrives also fails, so each ignoreMessage doubles as an assertion that
    // the message is emitted.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void TestDynamicTableModel::cleanup()
{
    // Backup and restore work started without waiting runs on the global pool, as
    // destroyingModelDuringWork shows. Waiting first keeps a late write from landing in the folder
    // after it is removed.
    QThreadPool::globalInstance()->waitForDone();
    // Every test starts with no backup file; the "existing file" refusal depends on this.
    QDir(backupFolder()).removeRecursively();
}

std::unique_ptr<QmlPWTableModel> TestDynamicTableModel::create(
    const QString& body, const std::function<void(QmlPWTableModel*)>& beforeCompletion)
{
    QQmlComponent component(m_engine.get());
    // The file URL gives the inline document a base, so it can be compiled like a file; the body
    // sits inside the DynamicTableModel braces.
    component.setData(QStringLiteral("import Daxum\nDynamicTableModel {\n%1\n}\n").arg(body).toUtf8(),
                      QUrl(QStringLiteral("file:///table.qml")));
    // beginCreate builds the object but defers completion. The cast yields null if the root is not
    // a QmlPWTableModel or compilation failed.
    std::unique_ptr<QmlPWTableModel> model(qobject_cast<QmlPWTableModel*>(component.beginCreate(m_engine->rootContext())));
    if (!model) {
        // The compile error is printed as a warning, which fails the test under init's rule;
        // callers then get a null pointer.
        qWarning().noquote() << component.errorString();
        return model;
    }
    // Without this, an unparented object handed to JavaScript through newQObject in run() could be
    // taken into JavaScript ownership and collected, which would conflict with the unique_ptr that
    // deletes it.
    QJSEngine::setObjectOwnership(model.get(), QJSEngine::CppOwnership);
    if (beforeCompletion)
        beforeCompletion(model.get());
    // componentComplete runs here. With columns declared, notifications expects it to emit
    // columnCount, reset, rows and then rowCount.
    component.completeCreate();
    return model;
}

std::unique_ptr<QmlPWTableModel> TestDynamicTableModel::createTable(const QString& names, const QString& extra)
{
    // createTable("A", "columnAsHeader: 1") yields the two kColumns columns, "rows: [{name: \"A\",
    // age: 1, hint: \"a\"}]" and the extra line.
    return create(kColumns + QStringLiteral("rows: %1\n").arg(rowsOf(names)) + extra);
}

QJSValue TestDynamicTableModel::run(QObject* object, const QString& code)
{
    // The code becomes the returned expression of a function whose parameter is `model`;
    // "model.clear()" turns into (function(model) { return model.clear() }). Several steps are
    // chained with the comma operator, as the data rows do.
    QJSValue function = m_engine->evaluate(QStringLiteral("(function(model) { return %1 })").arg(code));
    const QJSValue result = function.call({m_engine->newQObject(object)});
    // A thrown JavaScript error comes back as an error value. Printing it as a warning makes the
    // test fail through init's rule instead of passing silently.
    if (result.isError())
        qWarning().noquote() << result.toString();
    return result;
}

QString TestDynamicTableModel::backupFolder() const
{
    // Joined without a separator. backupFileFormat checks that backupFile "tables/backup.json"
    // resolves to this folder plus "/backup.json", and the refusal cases build a parent path as
    // storage + "../outside.json" in the same way.
    return MipsoFileUtils::storageLocation(MipsoFileUtils::AppDataLocation) + QStringLiteral("tables");
}

void TestDynamicTableModel::writeBackup(const QByteArray& content)
{
    // A failing QVERIFY records the failure and returns only from this helper; the caller keeps
    // running.
    QVERIFY(QDir().mkpath(backupFolder()));
    QFile file(backupFolder() + QStringLiteral("/backup.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile destructor closes and flushes the file at the end of this scope, before the caller
    // makes the model read it.
    file.write(content);
}

void TestDynamicTableModel::newColumnReadsUndefined()
{
    QmlPWTableModelColumn column;
    const QMetaObject* meta = column.metaObject();
    // A fresh column must have exactly 28 properties of its own; propertyOffset skips those
    // inherited from QObject, such as objectName.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 28);
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        QVERIFY2(meta->property(i).read(&column).value<QJSValue>().isUndefined(), meta->property(i).name());
}

void TestDynamicTableModel::columnRefusesWrongValues()
{
    QmlPWTableModelColumn column;
    QJSEngine::setObjectOwnership(&column, QJSEngine::CppOwnership);
    // Three assignments below are refused and each refusal warns once. Each ignoreMessage absorbs
    // one message, so the repeated display message needs two entries.
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral("getter for \"display\" must be a function")));
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral("getter for \"display\" must be a function")));
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral("setter for \"display\" must be a function")));
    // A number and an object are refused as the display getter, and a string is refused as its
    // setter; all three run in one comma expression.
    run(&column, QStringLiteral("(model.display = 5, model.display = {}, model.setDisplay = \"name\")"));
    QVERIFY(column.display().isUndefined());
    QVERIFY(column.getSetDisplay().isUndefined());

    // A string, here a role name, is accepted as display without a warning.
    run(&column, QStringLiteral("model.display = \"name\""));
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral("getter for \"display\" must be a function")));
    run(&column, QStringLiteral("model.display = 7"));
    // A refused later write keeps the earlier value instead of clearing it.
    QCOMPARE(column.display().toString(), QStringLiteral("name"));
}

void TestDynamicTableModel::columnChangeSignals()
{
    QmlPWTableModelColumn column;
    QJSEngine::setObjectOwnership(&column, QJSEngine::CppOwnership);
    QSignalSpy edit(&column, &QmlPWTableModelColumn::editChanged);
    // The immediately invoked function keeps `f` one object, so the second assignment sets the
    // same value. editChanged must fire only for the first.
    run(&column, QStringLiteral("(function() { const f = function(index) { return 1 }; model.edit = f; model.edit = f })()"));
    QCOMPARE(edit.count(), 1);

    const QMetaObject* meta = column.metaObject();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        spies.push_back(std::make_unique<QSignalSpy>(&column, meta->property(i).notifySignal()));
    run(&column, QStringLiteral("model.background = \"color\""));
    QStringList emitted;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (spies.at(i - meta->propertyOffset())->count() > 0)
            emitted << QString::fromLatin1(meta->property(i).notifySignal().name());
    }
    // Setting background must fire backgroundChanged and no other notify signal, so the properties
    // do not share a change signal.
    QCOMPARE(emitted, QStringList{QStringLiteral("backgroundChanged")});
}

void TestDynamicTableModel::notifications_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");

    // The base table for most rows: the two kColumns columns and the rows A, B and C.
    const QString table = kColumns + QStringLiteral("rows: %1\n").arg(rowsOf(QStringLiteral("A B C")));
    const QString row = QStringLiteral("{name: \"D\", age: 4, hint: \"d\"}");
    // Appending D to three rows inserts row 3, and the count changes from 3 to 4.
    const QStringList inserted{QStringLiteral("inserted 3-3"), QStringLiteral("rowCount")};
    // An empty code string checks only what completion emits.
    QTest::newRow("completion with columns") << table << QString()
                                             << QStringList{"columnCount", "reset", "rows", "rowCount"};
    // With no rows the count stays 0, so rowCount does not change and is not emitted.
    QTest::newRow("completion with columns, no rows") << kColumns << QString()
                                                      << QStringList{"columnCount", "reset", "rows"};
    // Without columns nothing is emitted, and notifications() expects the info message about the
    // empty model instead.
    QTest::newRow("completion without columns") << QStringLiteral("rows: %1").arg(rowsOf("A")) << QString()
                                                << QStringList{};
    // Assigning rows equal to the current ones must emit nothing.
    QTest::newRow("equal rows") << table << QStringLiteral("model.rows = %1").arg(rowsOf("A B C")) << QStringList{};
    QTest::newRow("new rows") << table << QStringLiteral("model.rows = %1").arg(rowsOf("X"))
                              << QStringList{"reset", "rows", "rowCount"};
    // Three rows replaced by three rows reset the model, but the count does not change, so
    // rowCount is missing.
    QTest::newRow("new rows, as many") << table << QStringLiteral("model.rows = %1").arg(rowsOf("X Y Z"))
                                       << QStringList{"reset", "rows"};
    // Both column calls reset and announce columns and rows but not rowCount; columnLookups shows
    // that rowCount stays 1 after clearColumns.
    QTest::newRow("clearColumns") << table << "model.clearColumns()" << QStringList{"reset", "columnCount", "rows"};
    QTest::newRow("updateColumns") << table << "model.updateColumns()" << QStringList{"reset", "columnCount", "rows"};
    QTest::newRow("clear") << table << "model.clear()" << QStringList{"reset", "rows", "rowCount"};
    QTest::newRow("append") << table << QStringLiteral("model.appendRow(%1)").arg(row) << inserted;
    QTest::newRow("insert") << table << QStringLiteral("model.insertRow(1, %1)").arg(row)
                            << QStringList{"inserted 1-1", "rowCount"};
    // Replacing an existing row reports the whole row, columns 0 to 1, with an empty role list and
    // no insertion.
    QTest::newRow("setRow inside") << table << QStringLiteral("model.setRow(1, %1)").arg(row)
                                   << QStringList{"changed 1,0-1,1 []"};
    // setRow at index rowCount acts like appendRow, with the same insertion at row 3.
    QTest::newRow("setRow at rowCount") << table << QStringLiteral("model.setRow(3, %1)").arg(row) << inserted;
    // moveRow(0, 2) on A B C moves A to the end, which the view sees as a move before row 3.
    QTest::newRow("move") << table << "model.moveRow(0, 2)" << QStringList{"moved 0-0>3"};
    QTest::newRow("remove") << table << "model.removeRow(1)" << QStringList{"removed 1-1", "rowCount"};
    QTest::newRow("setData") << table << "model.setData(model.index(1, 0), \"display\", \"Q\")"
                             << QStringList{"changed 1,0-1,0 [0]", "changed 1,0-1,1 [0]"};
    QTest::newRow("setData in header column") << table + "columnAsHeader: 0"
                                              << "model.setData(model.index(1, 0), \"display\", \"Q\")"
                                              << QStringList{"changed 1,0-1,0 [0]", "changed 1,0-1,1 [0]", "header 1-1"};
}

void TestDynamicTableModel::notifications()
{
    QFETCH(QString, body);
    QFETCH(QString, code);
    QFETCH(QStringList, expected);

    // Only a body without a column declaration logs the empty-model info message.
    if (!body.contains(QLatin1String("DynamicTableModelColumn")))
        QTest::ignoreMessage(QtInfoMsg, endingWith(QStringLiteral("No TableModelColumns were set; model will be empty")));
    std::unique_ptr<ModelEvents> events;
    // The recorder is made in the hook, so it is attached before componentComplete emits anything.
    const auto model = create(body, [&events](QmlPWTableModel* model) { events = std::make_unique<ModelEvents>(model); });
    QVERIFY(model);
    if (!code.isEmpty()) {
        // For rows with code, completion signals are dropped so the list holds only what the call
        // emitted.
        events->events.clear();
        run(model.get(), code);
    }
    QCOMPARE(events->events, expected);
}

void TestDynamicTableModel::rowsMustBeAnArray()
{
    const auto model = createTable(QStringLiteral("A B"));
    QTest::ignoreMessage(QtWarningMsg,
                         endingWith(QStringLiteral("setRows(): \"rows\" must be an array; actual type is QString")));
    // A C++ QString is refused with a warning naming its type, and the rows A and B stay.
    model->setRows(QStringLiteral("A"));
    QCOMPARE(namesOf(*model), QStringLiteral("A B"));

    // Without columns the rows are kept but not shown.
    QTest::ignoreMessage(QtInfoMsg, endingWith(QStringLiteral("No TableModelColumns were set; model will be empty")));
    const auto bare = create(QStringLiteral("rows: %1").arg(rowsOf("A B")));
    // The rows are stored but not shown: rowCount() is 0 while namesOf still reads "A B".
    QCOMPARE(bare->rowCount(), 0);
    QCOMPARE(namesOf(*bare), QStringLiteral("A B"));
}

void TestDynamicTableModel::columnLookups()
{
    const auto model = createTable(QStringLiteral("A"));
    QCOMPARE(model->getColumnByRole(QStringLiteral("age")), 1);
    // Lookups match display role names only. An unknown role and "hint", used only as a tool tip,
    // both give -257.
    QCOMPARE(model->getColumnByRole(QStringLiteral("nope")), -257);
    QCOMPARE(model->getColumnByRole(QStringLiteral("hint")), -257);
    QCOMPARE(model->getRoleByColumn(0), QStringLiteral("name"));
    // A column index past the last one gives an empty string.
    QCOMPARE(model->getRoleByColumn(2), QString());
    // With these columns the model exposes exactly the display and tool tip roles.
    QCOMPARE(model->roleNames(), (QHash<int, QByteArray>{{Qt::DisplayRole, "display"}, {Qt::ToolTipRole, "toolTip"}}));

    model->clearColumns();
    QCOMPARE(model->columnCount(), 0);
    // Clearing the columns leaves the stored row in place; rowCount() is still 1.
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->getColumnByRole(QStringLiteral("age")), -257);
    // The columns come back from the declared column list, so clearColumns evidently leaves that
    // list alone: the count returns to 2 and "age" to column 1.
    model->updateColumns();
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->getColumnByRole(QStringLiteral("age")), 1);
}

void TestDynamicTableModel::cellsOfRolesAColumnLacks()
{
    const auto model = createTable(QStringLiteral("A"));
    const QModelIndex age = model->index(0, 1);
    // Column 0 reads its tool tip from the row's "hint" property, which is "a" for row A.
    QCOMPARE(model->data(model->index(0, 0), QStringLiteral("toolTip")), QVariant(QStringLiteral("a")));
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral(
        "data(): no role named toolTip at column index 1. The available roles for that column are: QList(\"display\")")));
    // Column 1 has only a display role, so reading a tool tip warns, lists its roles and returns
    // an invalid QVariant.
    QCOMPARE(model->data(age, QStringLiteral("toolTip")), QVariant());
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral(
        "setData(): no role named \"toolTip\" at column index 1. The available roles for that column are: QList(\"display\")")));
    QVERIFY(!model->setData(age, QStringLiteral("toolTip"), QStringLiteral("x")));
    // An unknown role name gives an invalid value and false without any warning, since init's rule
    // would otherwise fail the test.
    QCOMPARE(model->data(age, QStringLiteral("nope")), QVariant());
    QVERIFY(!model->setData(age, QStringLiteral("nope"), QVariant(1)));
    // Row 1 does not exist in a one-row table, and reading it gives an invalid QVariant without a
    // warning.
    QCOMPARE(model->data(model->index(1, 0), Qt::DisplayRole), QVariant());
}

void TestDynamicTableModel::writingCells()
{
    // A third column is added to kColumns. Its display is computed from the row, and writes to its
    // edit role go to setEdit, which logs them in the column's own `written` array.
    const auto model = create(kColumns + QStringLiteral(
        "DynamicTableModelColumn { property var written: []\n"
        "    display: function(index) { return \"f\" + index.row }\n"
        "    edit: function(index) { return 1 }\n"
        "    setEdit: function(index, value) { written.push(index.row + \":\" + value) } }\n"
        "rows: %1").arg(rowsOf(QStringLiteral("A B"))));
    // Counts every dataChanged; each successful write adds two, one for the cell and one for its
    // row.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    // Stored as given: the conversion only tests the value.
    QVERIFY(model->setData(model->index(1, 1), QStringLiteral("display"), QStringLiteral("7")));
    QCOMPARE(model->getRow(1).toMap().value(QStringLiteral("age")), QVariant(QStringLiteral("7")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
        "setData\\(\\): the value QVariant\\(QVariantMap, .*\\) set at row 0 column 1 with role \"display\" cannot be converted to \"int\"$")));
    // A map cannot be converted to the int type of the "age" column, so the write is refused with
    // the "cannot be converted" message.
    QVERIFY(!model->setData(model->index(0, 1), QStringLiteral("display"), QVariantMap{{"a", 1}}));
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral(
        "setData(): failed converting value QVariant(QString, \"x\") set at row 0 column 1 with role \"display\" to \"int\"")));
    // A string can be converted in principle, but "x" fails, which gives a different message.
    // Neither refusal emits anything, so the count stays at 2 from the first write.
    QVERIFY(!model->setData(model->index(0, 1), QStringLiteral("display"), QStringLiteral("x")));
    QCOMPARE(changed.count(), 2);

    // The display function runs with the index of row 1 and returns "f1".
    QCOMPARE(model->data(model->index(1, 2), QStringLiteral("display")), QVariant(QStringLiteral("f1")));
    QVERIFY(model->setData(model->index(1, 2), QStringLiteral("edit"), QVariant(5)));
    QQmlListProperty<QmlPWTableModelColumn> columns = model->columns();
    // setEdit received index row 1 and value 5, so the column logged "1:5"; the write also added
    // two dataChanged signals, making four.
    QCOMPARE(columns.at(&columns, 2)->property("written").toStringList(), QStringList{"1:5"});
    QCOMPARE(changed.count(), 4);

    // A function cell without a setter cannot be written.
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral("setData(): no setter for role \"display\" at column index 2")));
    QVERIFY(!model->setData(model->index(1, 2), QStringLiteral("display"), QStringLiteral("g")));
    QCOMPARE(changed.count(), 4);
}

void TestDynamicTableModel::headerColumn()
{
    const auto model = createTable(QStringLiteral("A B C"));
    QVariantList numbers;
    // Without a header column the vertical header gives 1-based row numbers.
    for (int section = 0; section < 3; ++section)
        numbers << model->headerData(section, Qt::Vertical);
    QCOMPARE(numbers, (QVariantList{1, 2, 3}));

    model->setColumnAsHeader(0);
    QVariantList names;
    for (int section = 0; section < 3; ++section)
        names << model->headerData(section, Qt::Vertical, section == 1 ? Qt::ToolTipRole : Qt::DisplayRole);
    QCOMPARE(names, (QVariantList{"A", "B", "C"}));

    QTest::ignoreMessage(QtWarningMsg,
                         endingWith(QStringLiteral("Expected \"columnAsHeader\" to be in range [-1; 2], but got -2.")));
    // -2 is below the range and is refused with a warning, so the header stays at column 0.
    model->setColumnAsHeader(-2);
    QCOMPARE(model->columnAsHeader(), 0);
    model->setColumnAsHeader(5);
    QCOMPARE(model->headerData(0, Qt::Vertical), QVariant());

    // Declared in QML, a header column survives completion.
    const auto declared = createTable(QStringLiteral("A"), QStringLiteral("columnAsHeader: 1"));
    // Column 1 is "age", and row A's age is 1.
    QCOMPARE(declared->headerData(0, Qt::Vertical), QVariant(1));
}

void TestDynamicTableModel::rowChecks_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("code");
    // An empty warning means no warning is expected. init's rule then makes any warning a failure.
    QTest::addColumn<QString>("warning");
    // The row names expected afterwards, as given by namesOf.
    QTest::addColumn<QString>("expected");

    const QString abc = QStringLiteral("A B C");
    const QString d = QStringLiteral("{name: \"D\", age: 4, hint: \"d\"}");
    // An out-of-range getRow warns and returns undefined. The ternary appends D only in that case,
    // so the final "A B C D" proves undefined was returned.
    QTest::newRow("getRow(-1)") << abc << "model.getRow(-1) === undefined ? model.appendRow(" + d + ") : 0"
                                << "getRow(): \"rowIndex\" cannot be negative" << "A B C D";
    QTest::newRow("getRow(3)") << abc << "model.getRow(3) === undefined ? model.appendRow(" + d + ") : 0"
                               << "getRow(): \"rowIndex\" 3 is greater than or equal to rowCount() of 3" << "A B C D";
    QTest::newRow("moveRow(1, 1)") << abc << "model.moveRow(1, 1)"
                                   << "moveRow(): \"fromRowIndex\" cannot be equal to \"toRowIndex\"" << abc;
    QTest::newRow("moveRow(0, 1, 0)") << abc << "model.moveRow(0, 1, 0)"
                                      << "moveRow(): \"rows\" is less than or equal to 0" << abc;
    // The arguments are from, to and count. Two rows placed at index 2 would need rows 2 and 3,
    // and 2 + 2 = 4 exceeds three rows.
    QTest::newRow("moveRow(0, 2, 2)") << abc << "model.moveRow(0, 2, 2)"
                                      << "moveRow(): \"toRowIndex\" (2) + \"rows\" (2) = 4, which is greater than rowCount() of 3"
                                      << abc;
    QTest::newRow("moveRow(3, 0)") << abc << "model.moveRow(3, 0)"
                                   << "moveRow(): \"fromRowIndex\" 3 is greater than or equal to rowCount() of 3" << abc;
    // Moving A from 0 to index 2 in A B C D shifts B and C up, giving B C A D.
    QTest::newRow("moveRow(0, 2, 1) down") << "A B C D" << "model.moveRow(0, 2, 1)" << QString() << "B C A D";
    // Moving the two rows C D to index 0 gives C D A B.
    QTest::newRow("moveRow(2, 0, 2) up") << "A B C D" << "model.moveRow(2, 0, 2)" << QString() << "C D A B";
    // Moving A B one place down, with the source and target ranges overlapping, gives C A B D.
    QTest::newRow("moveRow(0, 1, 2) overlapping") << "A B C D" << "model.moveRow(0, 1, 2)" << QString() << "C A B D";
    QTest::newRow("removeRow(0, 0)") << abc << "model.removeRow(0, 0)"
                                     << "removeRow(): \"rows\" is less than or equal to zero" << abc;
    QTest::newRow("removeRow(1, 5)") << abc << "model.removeRow(1, 5)"
                                     << "removeRow(): \"rows\" 5 exceeds available rowCount() of 3 when removing from \"rowIndex\" 1"
                                     << abc;
    // Removing two rows from index 1 takes B and C and leaves A.
    QTest::newRow("removeRow(1, 2)") << abc << "model.removeRow(1, 2)" << QString() << "A";
    QTest::newRow("insertRow(4)") << abc << "model.insertRow(4, " + d + ")"
                                  << "insertRow(): \"rowIndex\" 4 is greater than rowCount() of 3" << abc;
    QTest::newRow("insertRow(-1)") << abc << "model.insertRow(-1, " + d + ")"
                                   << "insertRow(): \"rowIndex\" cannot be negative" << abc;
    // Inserting at index rowCount is allowed, while rowCount + 1 is refused in the insertRow(4)
    // row above.
    QTest::newRow("insertRow(rowCount)") << abc << "model.insertRow(3, " + d + ")" << QString() << "A B C D";
    QTest::newRow("setRow(rowCount)") << abc << "model.setRow(3, " + d + ")" << QString() << "A B C D";
    QTest::newRow("setRow(4)") << abc << "model.setRow(4, " + d + ")"
                               << "setRow(): \"rowIndex\" 4 is greater than rowCount() of 3" << abc;
    QTest::newRow("insertRow(1) when empty") << QString() << "model.insertRow(1, " + d + ")"
                                             << "insertRow(): \"rowIndex\" 1 is greater than rowCount() of 0" << QString();
    // On an empty table setRow(0) acts as an append.
    QTest::newRow("setRow(0) when empty") << QString() << "model.setRow(0, " + d + ")" << QString() << "D";
    // A number where the column holds text is accepted, and the name reads back as "7".
    QTest::newRow("number for a string") << abc << "model.appendRow({name: 7, age: 4, hint: \"d\"})" << QString()
                                         << "A B C 7";
    // appendRow reports row index -1 in its messages. The extra property x does not make up for
    // the missing "age".
    QTest::newRow("missing property") << abc << "model.appendRow({name: \"D\", hint: \"d\", x: 1})"
                                      << "appendRow(): expected a property named \"age\" in row at index -1, but couldn't find one"
                                      << abc;
    // A property read only by a tool tip is required as well.
    QTest::newRow("missing property read by a tool tip") << abc << "model.insertRow(1, {name: \"D\", age: 4, x: 1})"
                                      << "insertRow(): expected a property named \"hint\" in row at index 1, but couldn't find one"
                                      << abc;
    QTest::newRow("too few properties") << abc << "model.appendRow({name: \"D\"})"
                                        << "appendRow(): expected 2 columns, but only got 1" << abc;
    // A plain array is refused as a row by the row functions.
    QTest::newRow("array") << abc << "model.appendRow([\"D\", 4, \"d\"])"
                           << "appendRow(): row manipulation functions do not support complex rows (row index: -1)" << abc;
    QTest::newRow("number as row") << abc << "model.setRow(0, 5)"
                                   << "setRow(): expected \"row\" argument to be an object or array, but got:\n5" << abc;
    QTest::newRow("object for a number") << abc << "model.appendRow({name: \"D\", age: {}, hint: \"d\"})"
                                         << "appendRow(): expected the property named \"age\" to be of type \"int\", but got \"QVariantMap\" instead"
                                         << abc;
    // "four" fails conversion to the int type of "age", and nothing changes.
    QTest::newRow("text for a number") << abc << "model.setRow(1, {name: \"D\", age: \"four\", hint: \"d\"})"
                                       << "setRow(): failed converting value QVariant(QString, \"four\") set at column 1 with role \"display\" to \"int\""
                                       << abc;
    // One bad row in a whole list refuses the entire assignment, so A B C stay.
    QTest::newRow("whole list with a bad row") << abc << "model.rows = [{name: \"X\", age: 1, hint: \"x\"}, {name: \"Y\", hint: \"y\"}]"
                                               << "setRows(): expected a property named \"age\" in row at index 1, but couldn't find one" << abc;
    // From an empty table the one-property row D is accepted, and the second row E, with the same
    // shape, is refused with the count message.
    QTest::newRow("first row fixes the shape") << QString() << "(model.appendRow({name: \"D\"}), model.appendRow({name: \"E\"}))"
                                               << "appendRow(): expected 2 columns, but only got 1" << "D";
    // After clear() a row with three unknown properties is refused for lacking "name", so the
    // property names learned from the earlier rows outlive clear().
    QTest::newRow("shape kept after clear()") << abc << "(model.clear(), model.appendRow({x: 1, y: 2, z: 3}))"
                                              << "appendRow(): expected a property named \"name\" in row at index -1, but couldn't find one"
                                              << QString();
}

void TestDynamicTableModel::rowChecks()
{
    QFETCH(QString, names);
    QFETCH(QString, code);
    QFETCH(QString, warning);
    QFETCH(QString, expected);

    const auto model = createTable(names);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, endingWith(warning));
    run(model.get(), code);
    QCOMPARE(namesOf(*model), expected);
    // Also checks that the view count and the stored rows agree after every case, refused or not.
    QCOMPARE(model->rowCount(), int(model->rows().toList().size()));
}

void TestDynamicTableModel::functionColumnsStillNeedEnoughProperties()
{
    // Both columns compute their values, so no column names a role; the first row only sets how
    // many properties a row needs.
    const auto model = create(QStringLiteral(
        "DynamicTableModelColumn { display: function(index) { return index.row } }\n"
        "DynamicTableModelColumn { display: function(index) { return -index.row } }\n"
        "rows: [{a: 1, b: 2}]"));
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral("appendRow(): expected 2 columns, but only got 1")));
    run(model.get(), QStringLiteral("model.appendRow({a: 1})"));
    // A row with other property names but enough of them is accepted.
    run(model.get(), QStringLiteral("model.appendRow({x: 1, y: 2})"));
    QCOMPARE(model->rowCount(), 2);
    // Row 1's second column returns -index.row, which is -1.
    QCOMPARE(model->data(model->index(1, 1)), QVariant(-1));
}

void TestDynamicTableModel::changedColumnsWaitForUpdateColumns()
{
    const auto model = create(QStringLiteral(
        "DynamicTableModelColumn { display: \"name\" }\n"
        "DynamicTableModelColumn { display: function(index) { return index.row + 10 } }\n"
        "rows: [{name: \"A\", age: 1}]"));
    QQmlListProperty<QmlPWTableModelColumn> columns = model->columns();
    QmlPWTableModelColumn added;
    // A stack column reading "age", added to the list behind the model's back.
    added.setDisplay(QJSValue(QStringLiteral("age")));
    columns.append(&columns, &added);
    // The count stays 2 until updateColumns() rebuilds the columns.
    QCOMPARE(model->columnCount(), 2);
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral(
        "appendRow(): the column at index 2 is not known yet; call updateColumns() after changing the columns")));
    // The unrebuilt third column makes appendRow refuse the row with a warning.
    run(model.get(), QStringLiteral("model.appendRow({name: \"B\", age: 2})"));
    QCOMPARE(model->rowCount(), 1);

    // The function column is gone from the list: its cells read nothing.
    columns.removeLast(&columns);
    // This removes `added` and then the function column. `added` leaves the list before it is
    // destroyed at the end of this function, which happens before `model` is destroyed.
    columns.removeLast(&columns);
    // The model still counts two columns, but column 1 is no longer in the list, so its cell reads
    // nothing.
    QCOMPARE(model->data(model->index(0, 1)), QVariant());
    QCOMPARE(model->data(model->index(0, 0)), QVariant(QStringLiteral("A")));
    // With only the name column left in the list, the append now succeeds.
    run(model.get(), QStringLiteral("model.appendRow({name: \"B\", age: 2})"));
    QCOMPARE(model->rowCount(), 2);

    model->updateColumns();
    // The rebuild leaves the one remaining column, and the new row B shows in it.
    QCOMPARE(model->columnCount(), 1);
    QCOMPARE(model->data(model->index(1, 0)), QVariant(QStringLiteral("B")));
}

void TestDynamicTableModel::backupFileFormat()
{
    const auto model = create(QStringLiteral(
        "DynamicTableModelColumn { display: \"name\" }\n"
        "DynamicTableModelColumn { display: \"age\" }\n"
        "rows: [{name: \"a\", age: 3}]\n"
        "backupFile: \"tables/backup.json\""));
    QSignalSpy inProgress(model.get(), &QmlPWTableModel::backupInProgressChanged);
    QSignalSpy finished(model.get(), &QmlPWTableModel::backupFinished);
    // backupPath() resolves the relative backupFile under the backup folder.
    QCOMPARE(model->backupPath(), backupFolder() + QStringLiteral("/backup.json"));

    // Arguments are currentRow 2, currentField "age", replace the existing backup, and false. With
    // false the test expects the whole backup, both flag changes and backupFinished, before the
    // call returns.
    model->backup(2, QStringLiteral("age"), true, false);
    QCOMPARE(inProgress.count(), 2);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!model->backupInProgress());
    QFile file(model->backupPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    // Compact JSON with keys in alphabetical order, inside rows too, and a UTC timestamp with
    // milliseconds.
    QVERIFY2(QRegularExpression(QStringLiteral(
        "^\\{\"currentField\":\"age\",\"currentRow\":2,\"modelData\":\\[\\{\"age\":3,\"name\":\"a\"\\}\\],"
        "\"timestamp\":\"\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z\"\\}$")).match(content).hasMatch(),
        qPrintable(content));
}

void TestDynamicTableModel::backupRefusals_data()
{
    QTest::addColumn<QString>("backupFile");
    QTest::addColumn<QString>("code");
    // The expected backupFailed code; 0 means that signal must not fire.
    QTest::addColumn<int>("backupCode");
    QTest::addColumn<int>("restoreCode");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("unwrittenPath");
    // The number of backupInProgressChanged signals expected right after the code runs.
    QTest::addColumn<int>("backupFlagChanges");

    const QString file = QStringLiteral("tables/backup.json");
    // The first backup(0, "") uses the defaults and is still running when the second call comes,
    // so the flag has changed once, to true.
    QTest::newRow("backup while a backup runs") << file << "(model.backup(0, \"\"), model.backup(0, \"\", true, false))"
                                                << 1 << 0
                                                << "backup(): can not perform backup because a backup or restore operation is still in progress."
                                                << QString() << 1;
    QTest::newRow("restore while a backup runs") << file << "(model.backup(0, \"\"), model.restore(false))" << 0 << 1
                                                 << "restore(): can not perform restore because a backup or restore operation is still in progress."
                                                 << QString() << 1;
    QTest::newRow("backup without backupFile") << QString() << "model.backup(0, \"\", true, false)" << 2 << 0
                                               << "backup(): can not perform backup when no backupFile is set." << QString() << 0;
    QTest::newRow("restore without backupFile") << QString() << "model.restore(false)" << 0 << 2
                                                << "restore(): can not perform restore when no backupFile is set." << QString() << 0;
    // The first, synchronous backup writes the file and toggles the flag twice. The second passes
    // false for replace and is refused with code 3, leaving the "first" content.
    QTest::newRow("existing file") << file << "(model.backup(0, \"first\", false, false), model.backup(0, \"second\", false))"
                                   << 3 << 0
                                   << "backup(): can not perform backup because the file already exists. Use the replaceExistingBackup parameter to overwrite the previous backup."
                                   << QString() << 2;
    const QString outside = QStringLiteral("because backupFile must be a relative path inside the backup location.");
    const QString storage = MipsoFileUtils::storageLocation(MipsoFileUtils::AppDataLocation);
    // After cleanPath this resolves to one level above the storage location, which must be refused
    // and left unwritten.
    QTest::newRow("backup to a parent folder") << "tables/../../outside.json" << "model.backup(0, \"\", true, false)" << 5 << 0
                                               << "backup(): can not perform backup " + outside
                                               << QDir::cleanPath(storage + "../outside.json") << 0;
    QTest::newRow("restore from a parent folder") << "../outside.json" << "model.restore(false)" << 0 << 5
                                                  << "restore(): can not perform restore " + outside << QString() << 0;
    const QString absolute = QDir::tempPath() + QStringLiteral("/daxum-table-outside.json");
    // An absolute path outside the storage location is refused in the same way.
    QTest::newRow("backup to an absolute path") << absolute << "model.backup(0, \"\", true, false)" << 5 << 0
                                                << "backup(): can not perform backup " + outside << absolute << 0;
}

void TestDynamicTableModel::backupRefusals()
{
    QFETCH(QString, backupFile);
    QFETCH(QString, code);
    QFETCH(int, backupCode);
    QFETCH(int, restoreCode);
    QFETCH(QString, warning);
    QFETCH(QString, unwrittenPath);
    QFETCH(int, backupFlagChanges);

    // An empty backupFile gives `backupFile: ""`, which the "without backupFile" cases need.
    const auto model = createTable(QStringLiteral("A"), QStringLiteral("backupFile: \"%1\"").arg(backupFile));
    QSignalSpy backupFailed(model.get(), &QmlPWTableModel::backupFailed);
    QSignalSpy restoreFailed(model.get(), &QmlPWTableModel::restoreFailed);
    QSignalSpy restoreInProgress(model.get(), &QmlPWTableModel::restoreInProgressChanged);
    QSignalSpy backupInProgress(model.get(), &QmlPWTableModel::backupInProgressChanged);
    QTest::ignoreMessage(QtWarningMsg, endingWith(warning));
    run(model.get(), code);

    // Refusals come at once and leave the flags alone.
    QCOMPARE(backupFailed.count(), backupCode ? 1 : 0);
    if (backupCode)
        QCOMPARE(backupFailed.first().first().toInt(), backupCode);
    QCOMPARE(restoreFailed.count(), restoreCode ? 1 : 0);
    if (restoreCode)
        QCOMPARE(restoreFailed.first().first().toInt(), restoreCode);
    QCOMPARE(restoreInProgress.count(), 0);
    // Any flag changes come from the earlier legitimate call in the same code, never from the
    // refusal.
    QCOMPARE(backupInProgress.count(), backupFlagChanges);

    QThreadPool::globalInstance()->waitForDone();
    // Lets a backup started by the first call finish and deliver its queued signals, after which
    // the flag must be false again.
    QCoreApplication::processEvents();
    QVERIFY(!model->backupInProgress());
    if (!unwrittenPath.isEmpty())
        QVERIFY2(!QFile::exists(unwrittenPath), qPrintable(unwrittenPath));
    // Code 3 refused an overwrite, so the file must still hold the first backup's field.
    if (backupCode == 3) {
        QFile file(model->backupPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\"currentField\":\"first\""));
    }
}

void TestDynamicTableModel::backupWriteFailure()
{
    // The backup file's name is taken by a folder.
    const auto model = createTable(QStringLiteral("A"), QStringLiteral("backupFile: \"tables\""));
    // The folder makes the path "tables" a directory, so opening it as the backup file fails.
    QVERIFY(QDir().mkpath(backupFolder()));
    QSignalSpy inProgress(model.get(), &QmlPWTableModel::backupInProgressChanged);
    QSignalSpy failed(model.get(), &QmlPWTableModel::backupFailed);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("File open for .* did not work")));
    // The critical message is matched exactly, with the resolved path in quotes.
    QTest::ignoreMessage(QtCriticalMsg, QStringLiteral("backup(): failed to write the backup file \"%1\"")
                                            .arg(model->backupPath()).toUtf8().constData());
    model->backup(0, QString(), true, false);
    QCOMPARE(failed.count(), 1);
    // The failure still toggles the flag on and off, unlike the refusals in backupRefusals.
    QCOMPARE(failed.first().first().toInt(), 5);
    QCOMPARE(inProgress.count(), 2);
    QVERIFY(!model->backupInProgress());
}

void TestDynamicTableModel::backupAndRestoreNeedFileUtils()
{
    // Built directly in C++, outside any QML context, so it has no fileUtils context object.
    QmlPWTableModel model;
    model.setBackupFile(QStringLiteral("tables/backup.json"));
    QSignalSpy backupFailed(&model, &QmlPWTableModel::backupFailed);
    QSignalSpy restoreFailed(&model, &QmlPWTableModel::restoreFailed);
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral(
        "backup(): can not perform backup because the fileUtils context object is not available.")));
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral(
        "restore(): can not perform restore because the fileUtils context object is not available.")));
    model.backup(0, QString());
    model.restore();
    QCOMPARE(backupFailed.count(), 1);
    // Both calls fail at once with code 4, and no file is written.
    QCOMPARE(backupFailed.first().first().toInt(), 4);
    QCOMPARE(restoreFailed.count(), 1);
    QCOMPARE(restoreFailed.first().first().toInt(), 4);
    QVERIFY(!QFile::exists(model.backupPath()));

    // Without an engine, clear() empties the rows all the same.
    QmlPWTableModelColumn column;
    column.setDisplay(QJSValue(QStringLiteral("name")));
    QQmlListProperty<QmlPWTableModelColumn> columns = model.columns();
    columns.append(&columns, &column);
    // Not made by a component, so completion is run by hand before any rows are set.
    model.componentComplete();
    // The rows arrive as a JavaScript array wrapped in a QVariant, as QML would pass them.
    model.setRows(QVariant::fromValue(m_engine->toScriptValue(QVariantList{QVariantMap{{"name", "A"}}})));
    QCOMPARE(model.rowCount(), 1);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void TestDynamicTableModel::roundTrip()
{
    const auto model = createTable(QStringLiteral("A B C"), QStringLiteral("backupFile: \"tables/backup.json\""));
    run(model.get(), QStringLiteral("model.setRow(1, {name: \"Z\", age: 26, hint: \"z\"})"));
    // Holds A, Z and C after the replace above.
    const QVariant saved = model->rows();
    QSignalSpy restored(model.get(), &QmlPWTableModel::restoreFinished);

    model->backup(2, QStringLiteral("name"), true, false);
    run(model.get(), QStringLiteral("model.rows = %1").arg(rowsOf(QStringLiteral("X"))));
    // false makes the restore run before the call returns, so the rows can be compared right away.
    model->restore(false);
    QCOMPARE(model->rows(), saved);
    QCOMPARE(namesOf(*model), QStringLiteral("A Z C"));
    QCOMPARE(restored.count(), 1);
    QCOMPARE(restored.first().at(0).toInt(), 2);
    QCOMPARE(restored.first().at(1).toString(), QStringLiteral("name"));
    // restoreFinished carries the saved currentRow, the saved currentField and the timestamp,
    // which ends with the UTC marker Z.
    QVERIFY(restored.first().at(2).toString().endsWith(QLatin1Char('Z')));
    QVERIFY(!model->restoreInProgress());
}

void TestDynamicTableModel::restoreRebuildsRows_data()
{
    QTest::addColumn<QString>("columns");
    // JavaScript evaluated into the definition passed to restore; "undefined" passes none.
    QTest::addColumn<QString>("definition");
    // The single saved row placed in the backup's modelData.
    QTest::addColumn<QByteArray>("savedRow");
    QTest::addColumn<QVariantMap>("expected");

    // The model holds a row, so that the columns know their properties.
    const QString abc = QStringLiteral(
        "DynamicTableModelColumn { display: \"a\" }\n"
        "DynamicTableModelColumn { display: \"b\" }\n"
        "DynamicTableModelColumn { display: \"c\" }\n"
        "rows: [{a: \"1\", b: \"2\", c: \"3\"}]\n");
    // b takes its initValue "B". c's definition has no initValue, so c is filled with an empty
    // string like a property with no definition.
    QTest::newRow("missing properties") << abc << "({b: {initValue: \"B\"}, c: {other: 1}})"
                                        << QByteArray(R"({"a":"x"})")
                                        << QVariantMap{{"a", "x"}, {"b", "B"}, {"c", ""}};
    // A saved property that no column reads is dropped, and the missing ones become empty strings.
    QTest::newRow("unknown property dropped") << abc << "undefined" << QByteArray(R"({"a":"x","x":1})")
                                              << QVariantMap{{"a", "x"}, {"b", ""}, {"c", ""}};
    const QString withToolTip = QStringLiteral(
        "DynamicTableModelColumn { display: \"a\"; toolTip: \"t\" }\n"
        "DynamicTableModelColumn { display: \"b\" }\n"
        "rows: [{a: \"1\", b: \"2\", t: \"3\"}]\n");
    // "t" is read only by column a's tool tip, yet it survives the restore, while "x" is dropped.
    QTest::newRow("property of a tool tip kept") << withToolTip << "undefined"
                                                 << QByteArray(R"({"a":"x","b":"y","t":"tip","x":1})")
                                                 << QVariantMap{{"a", "x"}, {"b", "y"}, {"t", "tip"}};
    const QString withFunction = QStringLiteral(
        "DynamicTableModelColumn { display: \"a\" }\n"
        "DynamicTableModelColumn { display: function(index) { return index.row } }\n"
        "rows: [{a: \"1\", \"\": \"\"}]\n");
    // The function column names no property. The empty-named property from the model's row is
    // rebuilt as "", and x is dropped.
    QTest::newRow("column without a display property") << withFunction << "undefined"
                                                       << QByteArray(R"({"a":"x","x":1})")
                                                       << QVariantMap{{"a", "x"}, {"", ""}};
}

void TestDynamicTableModel::restoreRebuildsRows()
{
    QFETCH(QString, columns);
    QFETCH(QString, definition);
    QFETCH(QByteArray, savedRow);
    QFETCH(QVariantMap, expected);

    const auto model = create(columns + QStringLiteral("backupFile: \"tables/backup.json\""));
    // The fixed fields have no effect on the rebuild; only the row in modelData matters here.
    writeBackup(R"({"currentField":"","currentRow":0,"timestamp":"","modelData":[)" + savedRow + "]}");
    QSignalSpy restored(model.get(), &QmlPWTableModel::restoreFinished);
    model->restore(false, m_engine->evaluate(definition));
    QCOMPARE(restored.count(), 1);
    QCOMPARE(model->rows(), QVariant(QVariantList{expected}));
}

void TestDynamicTableModel::restoreWarnsAboutUnknownDefinitions()
{
    const auto model = createTable(QStringLiteral("A"), QStringLiteral("backupFile: \"tables/backup.json\""));
    model->backup(0, QString(), true, false);
    // Definitions are matched against display roles, so "hint", a tool tip property only, warns.
    // "age" has a column and does not.
    QTest::ignoreMessage(QtWarningMsg, QStringLiteral("restore(): no model column found for backup role \"hint\"").toUtf8().constData());
    QSignalSpy restored(model.get(), &QmlPWTableModel::restoreFinished);
    model->restore(false, m_engine->evaluate(QStringLiteral("({hint: {initValue: 1}, age: {initValue: 2}})")));
    // The warning does not stop the restore.
    QCOMPARE(restored.count(), 1);
}

void TestDynamicTableModel::restoreOfEmptyModelData()
{
    const auto model = createTable(QStringLiteral("A B"), QStringLiteral("backupFile: \"tables/backup.json\""));
    writeBackup(R"({"currentField":"age","currentRow":1,"timestamp":"t","modelData":[]})");
    QSignalSpy restored(model.get(), &QmlPWTableModel::restoreFinished);
    model->restore(false);
    // An empty modelData is applied and empties the table.
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(restored.count(), 1);
    // The signal carries the saved currentRow, currentField and timestamp unchanged.
    QCOMPARE(restored.first(), (QVariantList{1, QStringLiteral("age"), QStringLiteral("t")}));
}

void TestDynamicTableModel::restoreFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("critical");

    // A null array writes no file at all, while the empty but non-null array in the next row
    // writes an empty file; both give code 5.
    QTest::newRow("missing file") << QByteArray() << 5 << QStringList{} << "restore(): Failed to read the backup file";
    QTest::newRow("empty file") << QByteArray("") << 5 << QStringList{} << "restore(): Failed to read the backup file";
    QTest::newRow("not JSON") << QByteArray("{x") << 6 << QStringList{} << "restore(): failed to parse the json";
    // Valid JSON without the expected fields warns once for each missing field and reports the
    // missing modelData as critical, with code 7.
    QTest::newRow("no modelData") << QByteArray(R"({"a":1})") << 7
                                  << QStringList{"restore(): no currentRow", "restore(): no currentField",
                                                 "restore(): no timestamp"}
                                  << "restore(): no modelData";
    // A top-level array is handled like an object lacking every field.
    QTest::newRow("an array") << QByteArray("[1]") << 7
                              << QStringList{"restore(): no currentRow", "restore(): no currentField",
                                             "restore(): no timestamp"}
                              << "restore(): no modelData";
}

void TestDynamicTableModel::restoreFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QStringList, warnings);
    QFETCH(QString, critical);

    const auto model = createTable(QStringLiteral("A B"), QStringLiteral("backupFile: \"tables/backup.json\""));
    // isNull, not isEmpty, separates the missing-file row from the empty-file row.
    if (!content.isNull())
        writeBackup(content);
    // Each message ends with a space and the quoted backup path, matched exactly.
    const QString path = QStringLiteral(" \"%1\"").arg(model->backupPath());
    for (const QString& warning : std::as_const(warnings))
        QTest::ignoreMessage(QtWarningMsg, (warning + path).toUtf8().constData());
    QTest::ignoreMessage(QtCriticalMsg, (critical + path).toUtf8().constData());
    QSignalSpy failed(model.get(), &QmlPWTableModel::restoreFailed);
    QSignalSpy inProgress(model.get(), &QmlPWTableModel::restoreInProgressChanged);
    model->restore(false);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toInt(), code);
    // Unlike refusals, a failed read still turns the flag on and off.
    QCOMPARE(inProgress.count(), 2);
    QCOMPARE(namesOf(*model), QStringLiteral("A B"));
}

void TestDynamicTableModel::refusedRestoreKeepsRows()
{
    // The empty string filled into the number column "age" fails the row check.
    const auto model = createTable(QStringLiteral("A B"), QStringLiteral("backupFile: \"tables/backup.json\""));
    // The saved row lacks "age", which is filled with an empty string before the rows are checked.
    writeBackup(R"({"currentField":"","currentRow":0,"timestamp":"","modelData":[{"name":"X","hint":"x"}]})");
    QSignalSpy finished(model.get(), &QmlPWTableModel::restoreFinished);
    QSignalSpy failed(model.get(), &QmlPWTableModel::restoreFailed);
    QTest::ignoreMessage(QtWarningMsg, endingWith(QStringLiteral(
        "setRows(): failed converting value QVariant(QString, \"\") set at column 1 with role \"display\" to \"int\"")));
    model->restore(false);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 1);
    // The rows are refused with code 8, restoreFinished never fires, and the rows and flag are
    // left as before.
    QCOMPARE(failed.first().first().toInt(), 8);
    QCOMPARE(namesOf(*model), QStringLiteral("A B"));
    QVERIFY(!model->restoreInProgress());
}

void TestDynamicTableModel::asynchronousRestoreAppliesRowsFirst()
{
    const auto model = createTable(QStringLiteral("A B C"), QStringLiteral("backupFile: \"tables/backup.json\""));
    model->backup(0, QString(), true, false);
    // Clear so that rows shown later can only come from the restore.
    run(model.get(), QStringLiteral("model.clear()"));
    QStringList seen;
    connect(model.get(), &QmlPWTableModel::restoreFinished, this,
            [&seen, &model] { seen << namesOf(*model) + (model->restoreInProgress() ? " running" : " done"); });
    // The default form runs in the background: right after the call the flag is set and the table
    // is still empty.
    model->restore();
    QVERIFY(model->restoreInProgress());
    QCOMPARE(model->rowCount(), 0);
    // Spins the event loop until the handler has run once. It must see all three rows and a
    // cleared flag, so rows and flag are settled before restoreFinished is emitted.
    QTRY_COMPARE(seen, QStringList{QStringLiteral("A B C done")});
}

void TestDynamicTableModel::destroyingModelDuringWork_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("backup") << false;
    QTest::newRow("restore") << true;
}

void TestDynamicTableModel::destroyingModelDuringWork()
{
    QFETCH(bool, restore);

    auto model = createTable(QStringLiteral("A B C"), QStringLiteral("backupFile: \"tables/backup.json\""));
    // A synchronous backup, so a file exists before the background call starts.
    model->backup(0, QString(), true, false);
    if (restore)
        model->restore();
    else
        model->backup(1, QString());
    // Destroys the model while the background call may still be pending.
    model.reset();
    QThreadPool::globalInstance()->waitForDone();
    // Lets pooled work finish and queued results arrive after the model is gone; the test reaches
    // the check below only if that goes through.
    QCoreApplication::processEvents();
    // The file written by the synchronous backup must still exist.
    QVERIFY(QFile::exists(backupFolder() + QStringLiteral("/backup.json")));
}

// Supplies main(). The included .moc file provides the meta-object code that Q_OBJECT needs for a
// class declared in this .cpp.
QTEST_MAIN(TestDynamicTableModel)
#include "tst_dynamictablemodel.moc"
