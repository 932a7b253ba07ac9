/*
 * Checks QQmlSortFilterProxyModel over a QStandardItemModel. Column role names turn table columns
 * into roles, and proxy roles follow them in numbering. Source edits reach both kinds of role, and
 * the inherited filter properties still filter. Sorting compares typed values in a strict weak
 * order, and delayed mode merges several sorter changes into one sort. Expressions in compiled and
 * source QML read their rows alike.
 */
#include "runtime/daxumapplication.h"
#include "models/sortfilterproxymodel/proxyroles/joinrole.h"
#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"
#include "models/sortfilterproxymodel/sortcomparison.h"
#include "models/sortfilterproxymodel/sorters/rolesorter.h"

#include <QDate>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <cmath>
#include <memory>

using qqsfpm::QQmlSortFilterProxyModel;

class TestSortFilterProxyModel : public QObject
{
    Q_OBJECT

private:
    // A two-column table: names in column 0, ages in column 1.
    static void fillTable(QStandardItemModel& table)
    {
        // Ages are stored as item text, so the age role reads "20", not 20.
        const QList<std::pair<QString, int>> people = {{"Ann", 30}, {"Bob", 20}, {"Cid", 40}};
        for (const auto& [name, age] : people)
            table.appendRow({new QStandardItem(name), new QStandardItem(QString::number(age))});
    }

private slots:
    void columnRolesAndProxyRoleNumbers()
    {
        QStandardItemModel table;
        fillTable(table);
        QQmlSortFilterProxyModel proxy;
        // classBegin and componentComplete bracket the setup as QML creation of the proxy does.
        proxy.classBegin();
        proxy.setColumnRoleNames({"name", "age"});
        proxy.setSourceModel(&table);
        qqsfpm::JoinRole joined;
        joined.setName("joined");
        joined.setRoleNames({"name", "age"});
        proxy.appendProxyRole(&joined);
        proxy.componentComplete();

        int highestSourceRole = -1;
        const QList<int> sourceRoles = table.roleNames().keys();
        for (int role : sourceRoles)
            highestSourceRole = std::max(highestSourceRole, role);
        // Column roles start at Qt::UserRole here only because the table's own roles all lie below
        // it; this check guards that premise.
        QVERIFY(highestSourceRole < Qt::UserRole);
        QCOMPARE(proxy.roleForName("name"), Qt::UserRole);
        QCOMPARE(proxy.roleForName("age"), Qt::UserRole + 1);
        // Proxy roles are numbered after the column roles: two columns take UserRole and UserRole
        // + 1, so joined gets UserRole + 2.
        QCOMPARE(proxy.roleForName("joined"), Qt::UserRole + 2);
        QCOMPARE(proxy.get(1, "name"), QVariant("Bob"));
        QCOMPARE(proxy.get(1, "age"), QVariant("20"));
        // Row 2 is Cid, aged 40, so the joined role reads "Cid 40", the values of its two roles
        // with a space between.
        QCOMPARE(proxy.get(2, "joined"), QVariant("Cid 40"));
        QCOMPARE(proxy.roleNames().value(Qt::UserRole + 2), QByteArray("joined"));
    }

    void columnRoleNamesWaitForTheNextReset()
    {
        QStandardItemModel table;
        fillTable(table);
        QQmlSortFilterProxyModel proxy;
        proxy.setSourceModel(&table);
        proxy.componentComplete();
        QSignalSpy changed(&proxy, &QQmlSortFilterProxyModel::columnRoleNamesChanged);
        // The new names are announced at once but not applied, so roleForName still gives -1 until
        // the source is reset.
        proxy.setColumnRoleNames({"name"});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(proxy.roleForName("name"), -1);
        // Clearing and setting the source again is the reset after which "name" maps to
        // Qt::UserRole.
        proxy.setSourceModel(nullptr);
        proxy.setSourceModel(&table);
        QCOMPARE(proxy.roleForName("name"), Qt::UserRole);
    }

    void sourceChangesRefreshProxyAndColumnRoles()
    {
        QStandardItemModel table;
        fillTable(table);
        QQmlSortFilterProxyModel proxy;
        proxy.setColumnRoleNames({"name", "age"});
        proxy.setSourceModel(&table);
        qqsfpm::JoinRole joined;
        joined.setName("joined");
        proxy.appendProxyRole(&joined);
        proxy.componentComplete();

        QSignalSpy changes(&proxy, &QAbstractItemModel::dataChanged);
        // Editing column 0 of row 0 must reach the proxy as a change listing both column roles and
        // a separate one for the proxy role.
        table.item(0, 0)->setText("Ada");
        QList<QList<int>> roles;
        // Argument 2 of each dataChanged emission is its list of changed roles.
        for (const QList<QVariant>& change : std::as_const(changes))
            roles.append(change.at(2).value<QList<int>>());
        QVERIFY(roles.contains(QList<int>{Qt::UserRole + 2}));
        QVERIFY(roles.contains(QList<int>({Qt::UserRole, Qt::UserRole + 1})));
        QCOMPARE(proxy.get(0, "name"), QVariant("Ada"));
    }

    void baseFilterExpressionStillFilters()
    {
        QStandardItemModel table;
        fillTable(table);
        QQmlSortFilterProxyModel proxy;
        proxy.setSourceModel(&table);
        proxy.componentComplete();
        // The default filter column holds the names, and only "Bob" contains "o".
        proxy.setFilterFixedString("o");
        QCOMPARE(proxy.count(), 1);
        proxy.setFilterRegularExpression(QString());
        QCOMPARE(proxy.count(), 3);
        // Set through the property system as QML would, "^[AC]" keeps Ann and Cid.
        proxy.setProperty("filterRegularExpression", QRegularExpression("^[AC]"));
        QCOMPARE(proxy.count(), 2);
    }

    void sortRoleComparesTypedValues()
    {
        QStandardItemModel list;
        // Rows 0 to 6 hold 10, "b", NaN, 2.5, an invalid value, "a" and -1; the expected order
        // lists these source rows.
        const QList<QVariant> values = {QVariant(10), QVariant("b"), QVariant(std::nan("")), QVariant(2.5),
                                        QVariant(), QVariant("a"), QVariant(-1)};
        for (const QVariant& value : values) {
            auto* item = new QStandardItem;
            item->setData(value, Qt::UserRole + 1);
            list.appendRow(item);
        }
        list.setItemRoleNames({{Qt::UserRole + 1, "value"}});
        QQmlSortFilterProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.setSortRoleName("value");
        proxy.componentComplete();
        QList<int> order;
        for (int row = 0; row < proxy.count(); ++row)
            order.append(proxy.mapToSource(row));
        // Numbers (a not-a-number last among them), then texts, then the invalid value.
        QCOMPARE(order, QList<int>({6, 3, 0, 2, 5, 1, 4}));
    }

    void sortComparisonIsAStrictWeakOrder()
    {
        // Mixed kinds, including an int and a double of equal value, a 64-bit integer, dates and a
        // null, so the order must stay consistent across kinds.
        const QList<QVariant> values = {
            QVariant(), QVariant(1), QVariant(1.0), QVariant(2.5), QVariant(std::nan("")), QVariant(true),
            QVariant(qlonglong(1) << 60), QVariant("10"), QVariant("abc"), QVariant("Abc"), QVariant(""),
            QVariant(QDate(2024, 1, 1)), QVariant(QDate(2023, 5, 1)), QVariant::fromValue(nullptr),
        };
        const auto less = [](const QVariant& left, const QVariant& right) {
            return qqsfpm::compareForSort(left, right) < 0;
        };
        const auto equivalent = [&](const QVariant& left, const QVariant& right) {
            return !less(left, right) && !less(right, left);
        };
        // All triples of the 14 values are checked for irreflexivity, asymmetry, and transitivity
        // of both less and equivalence, the rules a sort needs.
        for (const QVariant& a : values) {
            QVERIFY2(!less(a, a), qPrintable(a.toString()));
            for (const QVariant& b : values) {
                QCOMPARE(qqsfpm::compareForSort(a, b) < 0, qqsfpm::compareForSort(b, a) > 0);
                for (const QVariant& c : values) {
                    if (less(a, b) && less(b, c))
                        QVERIFY(less(a, c));
                    if (equivalent(a, b) && equivalent(b, c))
                        QVERIFY(equivalent(a, c));
                }
            }
        }
    }

    void delayedModeRunsOneSortPerTurn()
    {
        QStandardItemModel table;
        fillTable(table);
        QQmlSortFilterProxyModel proxy;
        proxy.setColumnRoleNames({"name", "age"});
        proxy.setSourceModel(&table);
        proxy.componentComplete();
        // Delay is switched on after completion, so later sorter changes only schedule a sort.
        proxy.setDelayed(true);
        qqsfpm::RoleSorter byAge;
        byAge.setRoleName("age");
        QSignalSpy sorted(&proxy, &QQmlSortFilterProxyModel::sortFinished);
        // Appending the sorter and changing its order and priority are three changes in one turn
        // of the event loop, and none may sort at once.
        proxy.appendSorter(&byAge);
        byAge.setSortOrder(Qt::DescendingOrder);
        byAge.setPriority(2);
        QCOMPARE(sorted.count(), 0);
        // wait() spins the event loop until the first sortFinished; processEvents then lets any
        // further queued sort run, so a count of 1 shows there was only one.
        QVERIFY(sorted.wait());
        QCoreApplication::processEvents();
        QCOMPARE(sorted.count(), 1);
        // Sorting by age in descending order puts Cid, "40", first.
        QCOMPARE(proxy.get(0, "name"), QVariant("Cid"));
    }

    // Documents compiled ahead of time carry their expressions as compiled code
    // without the source text; they must see their rows as the source does.
    void expressionsReadTheirRows_data()
    {
        QTest::addColumn<QUrl>("document");
        QTest::newRow("compiled") << QUrl(QStringLiteral("qrc:/expressions/RowExpressions.qml"));
        // EXPRESSIONS_SOURCE_DIR is a string macro naming the document's folder, so this row loads
        // the uncompiled file.
        QTest::newRow("source") << QUrl::fromLocalFile(QStringLiteral(EXPRESSIONS_SOURCE_DIR "/RowExpressions.qml"));
    }

    void expressionsReadTheirRows()
    {
        QFETCH(QUrl, document);
        DaxumApplication application;
        QQmlEngine engine;
        application.initialize(&engine);
        QQmlComponent component(&engine, document);
        // The object is owned here and deleted when the test ends; a failed creation leaves it
        // null, and the error text becomes the failure message.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* proxy = qobject_cast<QQmlSortFilterProxyModel*>(object.get());
        QVERIFY(proxy);
        QCOMPARE(proxy->count(), 2);
        QCOMPARE(proxy->get(0, "label"), QVariant("Cid 40"));
        QCOMPARE(proxy->get(1, "label"), QVariant("Ann 30"));
        QCOMPARE(proxy->get(1, "initial"), QVariant("A"));
    }
};

QTEST_MAIN(TestSortFilterProxyModel)
#include "tst_sortfilterproxymodel.moc"
