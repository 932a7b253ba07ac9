// Speed of the QML sort/filter proxy model against Qt's QSortFilterProxyModel
// (or a plain C++ proxy) doing the same work in the same run. Prints the median
// time of each side and their ratio (SDK time / Qt time).
#include "benchsupport.h"
#include "runtime/daxumapplication.h"
#include "models/sortfilterproxymodel/filters/regexpfilter.h"
#include "models/sortfilterproxymodel/filters/valuefilter.h"
#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"
#include "models/sortfilterproxymodel/sorters/localeawaresorter.h"
#include "models/sortfilterproxymodel/sorters/rolesorter.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCollator>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>

using qqsfpm::QQmlSortFilterProxyModel;

namespace {

// Times the QML sort/filter proxy against Qt's QSortFilterProxyModel on the same shuffled source,
// one named case at a time. Each case hands two callables to report, which runs them alternately
// and prints their medians and their ratio. runSdkProxy and runQtProxy build a fresh proxy for
// every run, configure it through a setUp callback and force the work by asking for the row count.
// qmlProxy builds proxies from QML text for the expression cases. The role numbers are shared by
// the source, by CustomProxy's computed roles above FieldsRole and by every C++ baseline.
enum Role { IdRole = Qt::UserRole + 1, NameRole, ValueRole, FlagRole, CategoryRole, FieldsRole };

// One source row. fields nests the summary, status and issue type maps that the favourites case
// reads.
struct Row {
    int id;
    QString name;
    double value;
    bool flag;
    QString category;
    QVariantMap fields;
};

// The source: a flat C++ list model with typed roles, rows in shuffled order.
class ListModel : public QAbstractListModel
{
public:
    // Ids 0 to rows-1 are shuffled so sorting has real work. Each row gets the name file<id>, the
    // category c<id mod 10>, a flag set for even ids and a random value in [0, 1). For example, id
    // 12 becomes file12, c2 and flagged, and since 12 % 3 is 0 its colorName is empty.
    explicit ListModel(int rows)
    {
        QList<int> ids(rows);
        std::iota(ids.begin(), ids.end(), 0);
        std::shuffle(ids.begin(), ids.end(), *QRandomGenerator::global());
        m_rows.reserve(rows);
        for (int id : ids) {
            const QVariantMap statusCategory = {{"colorName", id % 3 ? QStringLiteral("green") : QString()}};
            const QVariantMap fields = {
                {"summary", QStringLiteral("Issue %1").arg(id)},
                {"status", QVariantMap{{"name", QStringLiteral("Open")}, {"statusCategory", statusCategory}}},
                {"issuetype", QVariantMap{{"iconUrl", QStringLiteral("https://example.org/%1.png").arg(id % 7)}}},
            };
            m_rows.append({id, QStringLiteral("file%1").arg(id), QRandomGenerator::global()->generateDouble(),
                           id % 2 == 0, QStringLiteral("c%1").arg(id % 10), fields});
        }
    }

    // A flat list: only the invalid root parent has rows.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Row& row = m_rows.at(index.row());
        switch (role) {
        case IdRole:
            return row.id;
        case NameRole:
        // DisplayRole answers with the name, so Qt's default sort and filter role also sees the
        // name.
        case Qt::DisplayRole:
            return row.name;
        case ValueRole:
            return row.value;
        case FlagRole:
            return row.flag;
        case CategoryRole:
            return row.category;
        case FieldsRole:
            return row.fields;
        default:
            return {};
        }
    }

    // The SDK proxy's role names and the QML expressions (id, value, flag, fields) resolve against
    // these names.
    QHash<int, QByteArray> roleNames() const override
    {
        return {{IdRole, "id"}, {NameRole, "name"}, {ValueRole, "value"}, {FlagRole, "flag"},
                {CategoryRole, "category"}, {FieldsRole, "fields"}};
    }

private:
    QList<Row> m_rows;
};

// Qt's proxy with a filter or comparison written in C++.
class CustomProxy : public QSortFilterProxyModel
{
public:
    // Each hook is optional; when a hook is unset, the base class behaviour applies.
    std::function<bool(const QModelIndex&)> accepts;
    std::function<bool(const QModelIndex&, const QModelIndex&)> less;
    std::function<QVariant(const QModelIndex&, int)> computed;

    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (accepts)
            return accepts(sourceModel()->index(row, 0, parent));
        return QSortFilterProxyModel::filterAcceptsRow(row, parent);
    }
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        return less ? less(left, right) : QSortFilterProxyModel::lessThan(left, right);
    }
    // Roles above FieldsRole do not exist in the source, so they are computed from the mapped
    // source index. Lower roles pass straight through.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (computed && role > FieldsRole)
            return computed(mapToSource(index), role);
        return QSortFilterProxyModel::data(index, role);
    }
};

double milliseconds(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Only the cases whose name contains this text run (all when empty).
QString selectedCases;

// Both sides run in turns, so that a busy machine slows them alike.
void report(const char* name, const std::function<void()>& ours, const std::function<void()>& qt, int repetitions = 9)
{
    // With an empty selectedCases every name matches, since any string contains the empty string.
    if (!QString::fromUtf8(name).contains(selectedCases))
        return;
    std::vector<double> oursTimes;
    std::vector<double> qtTimes;
    // With the default nine repetitions, the even ones (0, 2, 4, 6, 8) run Qt first and the four
    // odd ones run the SDK first.
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        // Alternate which side goes first.
        if (repetition % 2) {
            oursTimes.push_back(milliseconds(ours));
            qtTimes.push_back(milliseconds(qt));
        } else {
            qtTimes.push_back(milliseconds(qt));
            oursTimes.push_back(milliseconds(ours));
        }
    }
    const double oursMs = bench::median(oursTimes);
    const double qtMs = bench::median(qtTimes);
    // A ratio above 1 means the SDK side was slower; for example, 12 ms against 6 ms prints 2.00.
    std::printf("%-58s SDK %9.2f ms   Qt %9.2f ms   ratio %5.2f\n", name, oursMs, qtMs, oursMs / qtMs);
    std::fflush(stdout);
}

// A completed SDK proxy over the source, configured by `setUp` before completion.
void runSdkProxy(ListModel& source, const std::function<void(QQmlSortFilterProxyModel&)>& setUp)
{
    // classBegin and componentComplete bracket the setup as the QML engine does for declared
    // objects, so every setting is in place before completion. rowCount then asks for the result.
    // The proxy dies on return, so each run also pays for construction.
    QQmlSortFilterProxyModel proxy;
    proxy.classBegin();
    proxy.setSourceModel(&source);
    setUp(proxy);
    proxy.componentComplete();
    proxy.rowCount();
}

void runQtProxy(ListModel& source, const std::function<void(CustomProxy&)>& setUp)
{
    // setUp may call sort(0), and rowCount then asks the proxy for its filtered row count.
    CustomProxy proxy;
    proxy.setSourceModel(&source);
    setUp(proxy);
    proxy.rowCount();
}

// A proxy made from QML, its elements evaluated over the source.
std::unique_ptr<QQmlSortFilterProxyModel> qmlProxy(QQmlEngine& engine, const QByteArray& elements)
{
    // The elements text is placed inside a SortFilterProxyModel body, and a creation error aborts
    // the whole run through qFatal. Ownership passes from the QObject pointer to the cast proxy
    // pointer.
    QQmlComponent component(&engine);
    component.setData("import QtQml; import Daxum; SortFilterProxyModel { " + elements + " }", QUrl("bench.qml"));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
    return std::unique_ptr<QQmlSortFilterProxyModel>(qobject_cast<QQmlSortFilterProxyModel*>(object.release()));
}

void benchQtBaselines(int rows)
{
    // One source per row count serves every baseline case and both sides.
    ListModel source(rows);
    const QString prefix = QStringLiteral("(%1 rows) ").arg(rows);

    report(qPrintable(prefix + "role sort, number: sortRoleName"),
           [&] { runSdkProxy(source, [](auto& proxy) { proxy.setSortRoleName("value"); }); },
           [&] { runQtProxy(source, [](auto& proxy) { proxy.setSortRole(ValueRole); proxy.sort(0); }); });
    report(qPrintable(prefix + "role sort, text: sortRoleName"),
           [&] { runSdkProxy(source, [](auto& proxy) { proxy.setSortRoleName("name"); }); },
           [&] { runQtProxy(source, [](auto& proxy) { proxy.setSortRole(NameRole); proxy.sort(0); }); });
    // Sorter and filter objects live outside the lambdas and are appended to each run's fresh
    // proxy.
    qqsfpm::RoleSorter roleSorter;
    roleSorter.setRoleName("value");
    report(qPrintable(prefix + "role sort, number: RoleSorter"),
           [&] { runSdkProxy(source, [&](auto& proxy) { proxy.appendSorter(&roleSorter); }); },
           [&] { runQtProxy(source, [](auto& proxy) { proxy.setSortRole(ValueRole); proxy.sort(0); }); });

    const QVariant category = QStringLiteral("c3");
    qqsfpm::ValueFilter valueFilter;
    valueFilter.setRoleName("category");
    valueFilter.setValue(category);
    // Both sides keep rows whose category equals c3, which are the ids ending in 3: 10,000 of the
    // 100,000 rows.
    const auto qtValueFilter = [&](CustomProxy& proxy) {
        proxy.accepts = [&](const QModelIndex& index) { return index.data(CategoryRole) == category; };
    };
    report(qPrintable(prefix + "value filter: ValueFilter"),
           [&] { runSdkProxy(source, [&](auto& proxy) { proxy.appendFilter(&valueFilter); }); },
           [&] { runQtProxy(source, qtValueFilter); });
    report(qPrintable(prefix + "value filter: filterRoleName + filterValue"),
           [&] { runSdkProxy(source, [&](auto& proxy) { proxy.setFilterRoleName("category"); proxy.setFilterValue(category); }); },
           [&] { runQtProxy(source, qtValueFilter); });

    qqsfpm::RegExpFilter regExpFilter;
    regExpFilter.setRoleName("name");
    // The pattern matches names ending in 70 to 74, for example file170 or file99974.
    regExpFilter.setPattern("7[0-4]$");
    const auto qtRegExpFilter = [](CustomProxy& proxy) {
        proxy.setFilterRole(NameRole);
        proxy.setFilterRegularExpression(QRegularExpression("7[0-4]$"));
    };
    report(qPrintable(prefix + "regular expression filter: RegExpFilter"),
           [&] { runSdkProxy(source, [&](auto& proxy) { proxy.appendFilter(&regExpFilter); }); },
           [&] { runQtProxy(source, qtRegExpFilter); });
    report(qPrintable(prefix + "regular expression filter: filterPattern"),
           [&] { runSdkProxy(source, [](auto& proxy) { proxy.setFilterRoleName("name"); proxy.setFilterPattern("7[0-4]$"); }); },
           [&] { runQtProxy(source, qtRegExpFilter); });

    qqsfpm::LocaleAwareSorter localeSorter;
    localeSorter.setRoleName("name");
    // In numeric mode, file9 sorts before file10 instead of after it.
    localeSorter.setNumericMode(true);
    localeSorter.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    collator.setNumericMode(true);
    report(qPrintable(prefix + "locale-aware numeric sort vs QCollator"),
           [&] { runSdkProxy(source, [&](auto& proxy) { proxy.appendSorter(&localeSorter); }); },
           [&] {
               runQtProxy(source, [&](CustomProxy& proxy) {
                   proxy.less = [&](const QModelIndex& left, const QModelIndex& right) {
                       return collator.compare(left.data(NameRole).toString(), right.data(NameRole).toString()) < 0;
                   };
                   proxy.sort(0);
               });
           },
           3);
}

void benchExpressions(QQmlEngine& engine, int rows)
{
    ListModel source(rows);
    const QString prefix = QStringLiteral("(%1 rows) ").arg(rows);
    // The QML proxy is built once and its source is attached and detached in every run, so the
    // timing leaves out QML creation. The C++ filter tests the same condition, value above 0.5 and
    // flag set.
    auto filtered = qmlProxy(engine, "filters: ExpressionFilter { expression: value > 0.5 && flag }");
    CustomProxy cppFiltered;
    cppFiltered.accepts = [](const QModelIndex& index) {
        return index.data(ValueRole).toDouble() > 0.5 && index.data(FlagRole).toBool();
    };
    report(qPrintable(prefix + "ExpressionFilter vs C++ filter"),
           [&] {
               filtered->setSourceModel(&source);
               filtered->rowCount();
               // Detaching the source after every run means the next run attaches and filters the
               // source again.
               filtered->setSourceModel(nullptr);
           },
           [&] {
               cppFiltered.setSourceModel(&source);
               cppFiltered.rowCount();
               cppFiltered.setSourceModel(nullptr);
           });

    auto rolesProxy = qmlProxy(engine, "proxyRoles: ExpressionRole { name: 'doubled'; expression: value * 2 }");
    rolesProxy->setSourceModel(&source);
    // The role number is looked up after the source is set. The C++ side reads role FieldsRole + 1
    // instead, which its computed hook answers.
    const int doubledRole = rolesProxy->roleForName("doubled");
    CustomProxy cppRoles;
    cppRoles.setSourceModel(&source);
    cppRoles.computed = [](const QModelIndex& index, int) { return index.data(ValueRole).toDouble() * 2; };
    report(qPrintable(prefix + "ExpressionRole read per row vs C++ role"),
           [&] {
               // Both loops read every row once through index().data(), so each run evaluates the
               // expression, or the lambda, rows times.
               for (int row = 0; row < rows; ++row)
                   rolesProxy->index(row, 0).data(doubledRole);
           },
           [&] {
               for (int row = 0; row < rows; ++row)
                   cppRoles.index(row, 0).data(FieldsRole + 1);
           });
}

// One expression filter and four expression roles over issue records, the
// whole list read with get(row) per row.
void benchFavouritesShape(QQmlEngine& engine)
{
    // Even ids 0 to 1998 are favourites, 1000 of the 2000 rows, so both filters keep half.
    constexpr int rows = 2000;
    ListModel source(rows);
    QVariantList favourites;
    for (int id = 0; id < rows; id += 2)
        favourites.append(id);
    QQmlComponent settingsComponent(&engine);
    settingsComponent.setData("import QtQml; QtObject { property var favorites; property bool notifier }", QUrl("settings.qml"));
    std::unique_ptr<QObject> settingsObject(settingsComponent.create());
    QObject& settings = *settingsObject;
    settings.setProperty("favorites", favourites);
    // The settings object becomes a context property, which is how the filter expression reaches
    // favoriteSettings.
    engine.rootContext()->setContextProperty("favoriteSettings", &settings);
    // The comma expression reads notifier only to depend on it; its result is the value of the
    // indexOf test.
    auto proxy = qmlProxy(engine, R"(
        filters: ExpressionFilter { expression: favoriteSettings.notifier, favoriteSettings.favorites.indexOf(id) >= 0 }
        proxyRoles: [
            ExpressionRole { name: "summaryText"; expression: fields.summary },
            ExpressionRole { name: "statusName"; expression: fields.status.name },
            ExpressionRole { name: "statusColorName"; expression: fields.status.statusCategory.colorName || "gray" },
            ExpressionRole { name: "img"; expression: fields.issuetype.iconUrl }
        ])");
    proxy->setSourceModel(&source);

    // The C++ side turns the list into a QSet so its filter makes one hash lookup per row.
    const QSet<int> favouriteIds = [&] {
        QSet<int> ids;
        for (const QVariant& id : std::as_const(favourites))
            ids.insert(id.toInt());
        return ids;
    }();
    CustomProxy cpp;
    cpp.setSourceModel(&source);
    cpp.accepts = [&](const QModelIndex& index) { return favouriteIds.contains(index.data(IdRole).toInt()); };
    cpp.computed = [](const QModelIndex& index, int role) -> QVariant {
        const QVariantMap fields = index.data(FieldsRole).toMap();
        const QVariantMap status = fields.value("status").toMap();
        // FieldsRole + 1 to + 3 give the summary, the status name and the colour, with gray when
        // the colour is empty. FieldsRole + 4 falls to default and gives the icon URL.
        switch (role - FieldsRole) {
        case 1:
            return fields.value("summary");
        case 2:
            return status.value("name");
        case 3: {
            const QString color = status.value("statusCategory").toMap().value("colorName").toString();
            return color.isEmpty() ? QStringLiteral("gray") : color;
        }
        default:
            return fields.value("issuetype").toMap().value("iconUrl");
        }
    };
    // Ten roles per row: the six source roles and the four computed ones, matching the QML proxy's
    // source and proxy roles.
    const QList<int> cppRoles = {IdRole, NameRole, ValueRole, FlagRole, CategoryRole, FieldsRole,
                                 FieldsRole + 1, FieldsRole + 2, FieldsRole + 3, FieldsRole + 4};

    report("(2000 rows) favourites: re-filter and get(row) sweep vs C++",
           [&] {
               // Flipping notifier in every run makes the QML side filter again; the C++ side
               // calls invalidate for the same effect.
               settings.setProperty("notifier", !settings.property("notifier").toBool());
               // The tracking expression re-filters on the change above.
               for (int row = 0; row < proxy->count(); ++row)
                   proxy->get(row);
           },
           [&] {
               cpp.invalidate();
               for (int row = 0; row < cpp.rowCount(); ++row) {
                   QVariantMap values;
                   for (int role : cppRoles)
                       values.insert(QString::number(role), cpp.index(row, 0).data(role));
               }
           });
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is used unless one is already set, so the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QQmlEngine engine;
    DaxumApplication daxum;
    daxum.initialize(&engine);
    // The first argument, when given, selects the cases by part of their name.
    if (argc > 1)
        selectedCases = QString::fromLocal8Bit(argv[1]);

    // The baselines run on 100,000 rows and the expression cases on 1,000 and 10,000 rows.
    benchQtBaselines(100000);
    benchExpressions(engine, 1000);
    benchExpressions(engine, 10000);
    benchFavouritesShape(engine);
    return 0;
}
