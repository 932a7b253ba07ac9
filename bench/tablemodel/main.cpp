// Speed of the dynamic table model against Qt doing the same work in the same run:
// assigning rows and reading every cell against a QStandardItemModel holding the
// same cells, backup and restore against Qt's JSON conversion with a file write or
// read, and the GUI thread's share of an asynchronous backup and restore. One timed
// run per case; prints each side's time and the ratio (SDK time / Qt time).
#include "benchsupport.h"
#include "runtime/daxumapplication.h"
#include "models/tablemodel/qmlpwtablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Eight columns of mixed types: texts, whole numbers, a fraction and a flag.
const QByteArray kModel = R"(import Daxum
DynamicTableModel {
    backupFile: "bench/table.json"
    DynamicTableModelColumn { display: "name" }
    DynamicTableModelColumn { display: "id" }
    DynamicTableModelColumn { display: "value" }
    DynamicTableModelColumn { display: "flag" }
    DynamicTableModelColumn { display: "category" }
    DynamicTableModelColumn { display: "count" }
    DynamicTableModelColumn { display: "note" }
    DynamicTableModelColumn { display: "created" }
})";

const char* const kRows = R"((function(n) {
    var rows = []
    for (var i = 0; i < n; ++i)
        rows.push({ name: "row " + i, id: i, value: i / 7, flag: i % 2 === 0, category: "c" + (i % 10),
                    count: i % 100, note: "note of row " + i, created: "2024-05-01T12:00:00Z" })
    return rows
}))";

double milliseconds(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

void print(const QString& what, double ours, double qt)
{
    std::printf("%-52s SDK %9.2f ms   Qt %9.2f ms   ratio %5.2f\n", qPrintable(what), ours, qt, ours / qt);
    std::fflush(stdout);
}

std::unique_ptr<QmlPWTableModel> createModel(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData(kModel, QUrl(QStringLiteral("bench.qml")));
    std::unique_ptr<QmlPWTableModel> model(qobject_cast<QmlPWTableModel*>(component.create()));
    if (!model)
        qFatal("%s", qPrintable(component.errorString()));
    return model;
}

void benchRows(QQmlEngine& engine, int count)
{
    const QString prefix = QStringLiteral("(%1 rows) ").arg(count);
    const QJSValue rows = engine.evaluate(QString::fromLatin1(kRows)).call({count});
    const QVariantList rowList = rows.toVariant().toList();
    const QStringList fields{"name", "id", "value", "flag", "category", "count", "note", "created"};
    auto model = createModel(engine);
    QStandardItemModel items;

    // Each side in its own statement, in this order: the restore reads what the
    // backup wrote.
    const double assignment = milliseconds([&] { model->setRows(QVariant::fromValue(rows)); });
    const double filling = milliseconds([&] {
        items.setRowCount(count);
        items.setColumnCount(int(fields.size()));
        for (int row = 0; row < count; ++row) {
            const QVariantMap cells = rowList.at(row).toMap();
            for (int column = 0; column < fields.size(); ++column) {
                auto* item = new QStandardItem;
                item->setData(cells.value(fields.at(column)), Qt::DisplayRole);
                items.setItem(row, column, item);
            }
        }
    });
    print(prefix + "rows assignment / filling the item model", assignment, filling);

    const auto sweep = [count, &fields](const QAbstractItemModel& table) {
        return milliseconds([&] {
            qsizetype characters = 0;
            for (int row = 0; row < count; ++row) {
                for (int column = 0; column < fields.size(); ++column)
                    characters += table.data(table.index(row, column), Qt::DisplayRole).toString().size();
            }
            if (characters == 0)
                qFatal("no cells read");
        });
    };
    const double ourSweep = sweep(*model);
    print(prefix + "data() of every cell", ourSweep, sweep(items));

    // Each JSON case runs once untimed first: the first large conversion of a run
    // pays for the allocator's growth, whichever side goes first.
    const auto warm = [](const std::function<void()>& run) {
        run();
        return milliseconds(run);
    };
    const QString qtPath = model->backupPath() + QStringLiteral(".qt");
    const double backup = warm([&] { model->backup(0, QString(), true, false); });
    const double jsonWrite = warm([&] {
        QFile file(qtPath);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(qtPath));
        file.write(QJsonDocument(QJsonArray::fromVariantList(rowList)).toJson(QJsonDocument::Compact));
    });
    print(prefix + "backup / JSON conversion and file write", backup, jsonWrite);

    const double restore = warm([&] { model->restore(false); });
    const double jsonRead = warm([&] {
        QFile file(qtPath);
        if (!file.open(QIODevice::ReadOnly) || QJsonDocument::fromJson(file.readAll()).toVariant().isNull())
            qFatal("cannot read %s", qPrintable(qtPath));
    });
    print(prefix + "restore / file read and JSON conversion", restore, jsonRead);
    if (model->rowCount() != count)
        qFatal("restore lost rows");

    // The caller's share of the work handed to the pool (aim: under 5 ms).
    const double backupCall = milliseconds([&] { model->backup(0, QString()); });
    bench::waitUntil([&] { return !model->backupInProgress(); }, 60000);
    const double restoreCall = milliseconds([&] { model->restore(); });
    bench::waitUntil([&] { return !model->restoreInProgress(); }, 60000);
    std::printf("%-52s backup() %6.2f ms   restore() %6.2f ms\n", qPrintable(prefix + "GUI thread, asynchronous"),
                backupCall, restoreCall);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    QApplication application(argc, argv);
    QQmlEngine engine;
    DaxumApplication daxum;
    daxum.initialize(&engine);

    benchRows(engine, 10000);
    benchRows(engine, 100000);
    return 0;
}
