// Applies fuzzed sources to a JSON list model one after another. After each, the
// rows must be the source's objects in the source's order, and every row signal on
// the way must have been consistent (QAbstractItemModelTester stops the run if not).
//
// Input: one flag byte, then either JSON text (an array of sources, each applied in
// turn, as a JavaScript value or a variant list) or bytes that each make one row
// {id, v} from a small set of keys (0xff starts the next source).
#include "models/qsjsonlistmodel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonValue>

#include <cstdint>
#include <cstdlib>

namespace {

QCoreApplication* application()
{
    static int argc = 1;
    static char name[] = "fuzz_jsonlistmodel";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return &app;
}

QJSEngine& engine()
{
    static QJSEngine instance;
    return instance;
}

QVariantMap asRow(const QVariant& element)
{
    if (element.metaType() == QMetaType::fromType<QJSValue>())
        return element.value<QJSValue>().toVariant().toMap();
    return element.toMap();
}

// The rows the model must show for a source.
QList<QVariantMap> expectedRows(const QVariant& source)
{
    QList<QVariantMap> rows;
    if (source.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue array = source.value<QJSValue>();
        if (array.isArray()) {
            const quint32 length = array.property(QStringLiteral("length")).toUInt();
            for (quint32 i = 0; i < length; ++i)
                rows.append(array.property(i).toVariant().toMap());
            return rows;
        }
    }
    const QVariantList list = source.metaType() == QMetaType::fromType<QJSValue>()
        ? source.value<QJSValue>().toVariant().toList() : source.toList();
    for (const QVariant& element : list)
        rows.append(asRow(element));
    return rows;
}

void apply(QSyncable::QSJsonListModel& model, const QVariant& source)
{
    const QList<QVariantMap> rows = expectedRows(source);
    model.setSource(source);
    if (model.rowCount() != rows.size())
        qFatal("the model has %d rows for a source of %d", model.rowCount(), int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        if (model.get(i).toMap() != rows.at(i))
            qFatal("row %d differs from the source", i);
    }
}

QList<QVariant> structuredSources(const uint8_t* data, size_t size)
{
    QList<QVariant> sources;
    QVariantList rows;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0xff) {
            sources.append(rows);
            rows.clear();
            continue;
        }
        QVariantMap row;
        const int key = data[i] & 0x0f;
        if (key == 0x0e)
            row.insert(QStringLiteral("id"), QVariant()); // null key
        else if (key < 0x0d)
            row.insert(QStringLiteral("id"), key < 8 ? QVariant(QString::number(key)) : QVariant(key - 4));
        row.insert(QStringLiteral("v"), data[i] >> 4);
        rows.append(row);
    }
    sources.append(rows);
    return sources;
}

QList<QVariant> jsonSources(const QByteArray& text, bool asJavaScript)
{
    QList<QVariant> sources;
    if (asJavaScript) {
        QJSValue json = engine().globalObject().property(QStringLiteral("JSON"));
        const QJSValue parsed = json.property(QStringLiteral("parse")).callWithInstance(json, {QString::fromUtf8(text)});
        if (parsed.isError() || !parsed.isArray())
            return sources;
        const quint32 length = parsed.property(QStringLiteral("length")).toUInt();
        for (quint32 i = 0; i < length; ++i)
            sources.append(QVariant::fromValue(parsed.property(i)));
        return sources;
    }
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isArray())
        return sources;
    for (const QVariant& source : document.toVariant().toList())
        sources.append(source);
    return sources;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    application();
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    ++data;
    --size;

    QSyncable::QSJsonListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setKeyField(flags & 1 ? QStringLiteral("id") : QString());
    if (flags & 2)
        model.setFields({QStringLiteral("id"), QStringLiteral("v")});

    const bool json = size > 0 && data[0] == '[';
    const QList<QVariant> sources = json
        ? jsonSources(QByteArray(reinterpret_cast<const char*>(data), int(size)), flags & 4)
        : structuredSources(data, size);
    for (const QVariant& source : sources)
        apply(model, source);
    if (flags & 8)
        model.setKeyField(QStringLiteral("v"));
    apply(model, QVariantList());
    return 0;
}
