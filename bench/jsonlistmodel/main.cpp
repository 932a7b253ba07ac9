// Applying a new 10,000-row source (a JavaScript array, as QML assigns it) to a
// JsonListModel, in which 1% of the rows changed, moved or are new, against two
// plain Qt ways of showing the same data: a list model that resets itself with
// the new rows, and a QStandardItemModel that is rebuilt. Every contender pays
// the conversion of the array. Measured on the models alone and with a ListView over them,
// whose delegates the difference keeps and a reset recreates. Prints rows of the
// benchmark table (bench::printRow).
#include "benchsupport.h"
#include "models/qsjsonlistmodel.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QStandardItemModel>

#include <private/qquickwindow_p.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int rowCount = 10000;
constexpr int sources = 8;
const QStringList fields{"id", "title", "started", "tracking", "timeSpent", "timeSpentSeconds", "imageSrc", "description"};

QVariantMap row(int key, int version)
{
    return QVariantMap{
        {"id", QString::number(100000 + key)},
        {"title", QStringLiteral("Issue summary number %1").arg(key)},
        {"started", QStringLiteral("2024-05-%1T08:00:00.000+0200").arg(1 + key % 28, 2, 10, QLatin1Char('0'))},
        {"tracking", false},
        {"timeSpent", QStringLiteral("%1h").arg(1 + version % 8)},
        {"timeSpentSeconds", 3600 * (1 + version % 8)},
        {"imageSrc", QStringLiteral("https://example.invalid/icons/%1.png").arg(key % 10)},
        {"description", QStringLiteral("<b>KEY-%1</b> at 08:00").arg(key)}};
}

// Source number n: the same 10,000 keys as source n - 1 except that 1% of the
// rows changed their values, moved elsewhere, or gave way to new keys. Every
// source is built from scratch, as a new array from a worker would be.
QList<QJSValue> makeSources(QJSEngine* engine)
{
    QRandomGenerator random(7);
    QVector<int> keys(rowCount);
    std::iota(keys.begin(), keys.end(), 0);
    QVector<int> versions(rowCount * 2, 0);
    int nextKey = rowCount;
    QList<QJSValue> result;
    for (int n = 0; n < sources; ++n) {
        if (n > 0) {
            for (int i = 0; i < rowCount / 300; ++i) {
                ++versions[keys[random.bounded(rowCount)]];
                keys.move(random.bounded(rowCount), random.bounded(rowCount));
                keys[random.bounded(rowCount)] = nextKey++;
            }
        }
        QVariantList list;
        list.reserve(rowCount);
        for (int key : std::as_const(keys))
            list.append(row(key, versions.value(key)));
        result.append(engine->toScriptValue(list));
    }
    return result;
}

// The baseline list model: takes the new rows and resets.
class ResettingListModel : public QAbstractListModel
{
public:
    void setRows(const QVariantList& list)
    {
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(list.size());
        for (const QVariant& element : list)
            m_rows.append(element.toMap());
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_rows.size(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return m_rows.at(index.row()).value(fields.value(role - Qt::UserRole));
    }
    QHash<int, QByteArray> roleNames() const override { return roleNamesOfFields(); }
    static QHash<int, QByteArray> roleNamesOfFields()
    {
        QHash<int, QByteArray> names;
        for (int i = 0; i < fields.size(); ++i)
            names.insert(Qt::UserRole + i, fields.at(i).toUtf8());
        return names;
    }

private:
    QVector<QVariantMap> m_rows;
};

void rebuild(QStandardItemModel& model, const QVariantList& list)
{
    model.setRowCount(0);
    for (const QVariant& element : list) {
        const QVariantMap values = element.toMap();
        auto* item = new QStandardItem;
        for (int i = 0; i < fields.size(); ++i)
            item->setData(values.value(fields.at(i)), Qt::UserRole + i);
        model.appendRow(item);
    }
}

struct Contender
{
    QString name;
    QAbstractItemModel* model;
    std::function<void(const QJSValue&)> apply;
};

// A ListView over the model in an offscreen window; counts the delegates it makes.
class ViewOver
{
public:
    ViewOver(QQmlEngine* engine, QAbstractItemModel* model)
    {
        QQmlComponent component(engine);
        component.setData(R"(
            import QtQuick
            ListView {
                property int created: 0
                width: 400; height: 600
                delegate: Text {
                    required property string title
                    required property string timeSpent
                    width: 400; height: 30
                    text: title + " " + timeSpent
                    Component.onCompleted: ListView.view.created++
                }
            })", QUrl());
        m_view.reset(qobject_cast<QQuickItem*>(component.create()));
        m_view->setParentItem(m_window.contentItem());
        m_view->setProperty("model", QVariant::fromValue(model));
        m_window.resize(400, 600);
        m_window.show();
        settle();
    }
    void settle() { QQuickWindowPrivate::get(&m_window)->polishItems(); }
    int created() const { return m_view->property("created").toInt(); }

private:
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_view;
};

struct Result
{
    double milliseconds;
    int delegatesCreated;
};

Result measure(const Contender& contender, const QList<QJSValue>& sourceList, QQmlEngine* engine, bool withView)
{
    contender.apply(sourceList.first());
    std::unique_ptr<ViewOver> view;
    if (withView)
        view = std::make_unique<ViewOver>(engine, contender.model);
    const int createdBefore = view ? view->created() : 0;
    std::vector<double> times;
    for (int n = 1; n < sourceList.size(); ++n) {
        QElapsedTimer timer;
        timer.start();
        contender.apply(sourceList.at(n));
        if (view)
            view->settle();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {bench::median(times), view ? view->created() - createdBefore : 0};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QQmlEngine engine;

    QSyncable::QSJsonListModel jsonModel;
    jsonModel.setKeyField("id");
    jsonModel.setFields(fields);
    ResettingListModel resetModel;
    QStandardItemModel standardModel;
    standardModel.setItemRoleNames(ResettingListModel::roleNamesOfFields());
    const QList<Contender> contenders{
        {"JsonListModel difference", &jsonModel, [&](const QJSValue& array) { jsonModel.setSource(QVariant::fromValue(array)); }},
        {"list model reset", &resetModel, [&](const QJSValue& array) { resetModel.setRows(array.toVariant().toList()); }},
        {"QStandardItemModel rebuild", &standardModel, [&](const QJSValue& array) { rebuild(standardModel, array.toVariant().toList()); }}};

    // One table row per setting (see tools/bench.sh): the difference against the
    // reset, with the rebuild and the delegates made as notes.
    for (bool withView : {false, true}) {
        // Fresh sources for every contender, so that none meets data another one shared.
        QList<Result> results;
        for (const Contender& contender : contenders)
            results.append(measure(contender, makeSources(&engine), &engine, withView));
        const Result& difference = results.at(0);
        const Result& reset = results.at(1);
        QString note = QStringLiteral("x%1; QStandardItemModel rebuild %2 ms")
                           .arg(difference.milliseconds / reset.milliseconds, 0, 'f', 2)
                           .arg(results.at(2).milliseconds, 0, 'f', 1);
        if (withView)
            note += QStringLiteral("; delegates made %1 against %2").arg(difference.delegatesCreated).arg(reset.delegatesCreated);
        bench::printRow(QStringLiteral("JsonListModel difference, %L1 rows, 1% changed, %2 (median)")
                            .arg(rowCount).arg(withView ? QStringLiteral("with a ListView") : QStringLiteral("model alone")),
                        QStringLiteral("%1 ms").arg(difference.milliseconds, 0, 'f', 1),
                        QStringLiteral("%1 ms reset").arg(reset.milliseconds, 0, 'f', 1), note);
    }
    return 0;
}
