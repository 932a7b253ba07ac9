/*
 * ViewportColumn stacks one delegate item per model row in a vertical column, but only makes the
 * rows whose span meets the view of the nearest enclosing Flickable, widened by cacheBuffer above
 * and below. A released row keeps its last measured height, and rows never measured take the mean
 * of the known heights, so positions and the implicit height stay steady while scrolling. Setters,
 * row height changes and ancestor moves all call scheduleLayout, which polishes once the component
 * is complete. updatePolish then walks every row in order, creating or releasing items, placing
 * them and setting implicitHeight.
 */
#include "runtime/viewportcolumn.h"

#include "runtime/jsonvalues.h"
#include "runtime/scriptarrays.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>

#include <limits>

namespace {

// The same flags are passed to every add and remove of a listener, so each removal matches its
// registration.
constexpr QQuickItemPrivate::ChangeTypes kGeometryAndDestruction = QQuickItemPrivate::Geometry | QQuickItemPrivate::Destroyed;

const char* const kEntryName = "modelData";
const char* const kIndexName = "index";

// When the delegate declares a property with this name, the value goes in as an initial property;
// otherwise it goes in as a context property.
bool declares(const QObject* object, const char* name)
{
    return object->metaObject()->indexOfProperty(name) >= 0;
}

} // namespace

ViewportColumn::ViewportColumn(QQuickItem* parent)
    : QQuickItem(parent)
{
}

ViewportColumn::~ViewportColumn()
{
    // Removes the listeners from ancestors and made rows so none of them calls back into a
    // destroyed column.
    unwatchViewport();
    for (const Row& row : std::as_const(m_rows)) {
        if (row.item)
            QQuickItemPrivate::get(row.item)->removeItemChangeListener(this, kGeometryAndDestruction);
    }
}

// Accepts a script array (holes allowed), other script values turned into plain values, a list, or
// a number n giving n rows whose entry is the row's index; a string is never taken as a list.
void ViewportColumn::setModel(const QVariant& model)
{
    m_model = model;
    m_array = QJSValue();
    m_list.clear();
    qsizetype rows = 0;
    QVariant value = model;
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        static const char helper[] = "ViewportColumn.model";
        const QJSValue script = value.value<QJSValue>();
        if (!script.isArray()) {
            // When the conversion fails, value_or leaves an invalid value, which gives zero rows.
            value = ScriptArrays::plainValue(script, helper).value_or(QVariant());
        } else if (ScriptArrays::inProportion(script, helper)) {
            // A row for each index, a hole's row with an undefined entry.
            m_array = script;
            rows = script.property(QStringLiteral("length")).toInt();
        } else {
            value = QVariant();
        }
    }
    if (!m_array.isArray()) {
        if (value.canConvert<QVariantList>() && value.metaType() != QMetaType::fromType<QString>()) {
            m_list = value.toList();
            rows = m_list.size();
        } else if (value.metaType() == QMetaType::fromType<int>() || value.metaType() == QMetaType::fromType<double>()) {
            // A negative number gives no rows, and toInt truncates a double, so 2.7 gives 2 rows.
            rows = std::max(0, value.toInt());
        }
    }

    const int before = count();
    // Trailing rows are released before the resize drops their Row entries, so their items emit
    // itemRemoved and are deleted.
    for (int index = before - 1; index >= rows; --index)
        releaseRow(index);
    // Added rows have no item and no height; the next layout makes those that are in view.
    m_rows.resize(rows);
    // The rows that stay show their new entries.
    for (int index = 0; index < std::min<int>(before, int(rows)); ++index)
        setRowData(index);
    if (before != count())
        emit countChanged();
    emit modelChanged();
    scheduleLayout();
}

void ViewportColumn::setDelegate(QQmlComponent* delegate)
{
    if (m_delegate == delegate)
        return;
    // Items made from the old delegate are all released; their remembered heights stay as
    // estimates.
    releaseAll();
    m_delegate = delegate;
    emit delegateChanged();
    scheduleLayout();
}

void ViewportColumn::setSpacing(qreal spacing)
{
    if (qFuzzyCompare(m_spacing, spacing))
        return;
    m_spacing = spacing;
    emit spacingChanged();
    scheduleLayout();
}

void ViewportColumn::setCacheBuffer(qreal cacheBuffer)
{
    if (qFuzzyCompare(m_cacheBuffer, cacheBuffer))
        return;
    m_cacheBuffer = cacheBuffer;
    emit cacheBufferChanged();
    scheduleLayout();
}

QQuickItem* ViewportColumn::itemAt(int index) const
{
    // Returns null both for an index out of range and for a row that is not made at the moment.
    return index >= 0 && index < count() ? m_rows.at(index).item.data() : nullptr;
}

qreal ViewportColumn::rowPosition(int index) const
{
    // Heights 40 and unknown, with an estimate of 50 and spacing 10, give rowPosition(2) = 40 + 10
    // + 50 + 10 = 110.
    const qreal estimate = std::max<qreal>(0, estimatedHeight());
    qreal y = 0;
    for (int row = 0; row < std::min(index, count()); ++row) {
        const Row& made = m_rows.at(row);
        y += (made.item ? made.item->height() : made.height >= 0 ? made.height : estimate) + m_spacing;
    }
    return y;
}

QVariant ViewportColumn::entry(int index) const
{
    // A hole yields an undefined value.
    if (m_array.isArray())
        return QVariant::fromValue(m_array.property(quint32(index)));
    if (!m_list.isEmpty())
        return m_list.at(index);
    // With a numeric model each entry is its own index.
    return index;
}

QQuickItem* ViewportColumn::createRow(int index)
{
    QQmlContext* creationContext = m_delegate->creationContext();
    if (!creationContext)
        creationContext = qmlContext(this);
    if (!creationContext)
        return nullptr;
    // The context starts out owned by the column and is handed to the item once it is made, so it
    // lives as long as the row.
    auto* context = new QQmlContext(creationContext, this);
    QObject* object = m_delegate->beginCreate(context);
    QQuickItem* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        if (object)
            qmlWarning(this) << "ViewportColumn: the delegate is no item";
        else
            qmlWarning(this) << m_delegate->errorString();
        // On failure both the object and the context are deleted, and the row stays without an
        // item.
        delete object;
        delete context;
        return nullptr;
    }
    // Declared names are set before the row's bindings run, so that required ones are met.
    QVariantMap declared;
    for (const auto& [name, value] : {std::pair{kEntryName, entry(index)}, std::pair{kIndexName, QVariant(index)}}) {
        if (declares(item, name))
            declared.insert(QString::fromLatin1(name), value);
        else
            context->setContextProperty(QString::fromLatin1(name), value);
    }
    if (!declared.isEmpty())
        m_delegate->setInitialProperties(item, declared);
    item->setParent(this);
    item->setParentItem(this);
    // Bindings complete only after the item has its parent item, so they already see the column.
    m_delegate->completeCreate();
    context->setParent(item);
    // The context is kept so that setRowData can replace the entry later.
    m_rows[index].context = context;
    // The row's height changes re-run the layout through itemGeometryChanged.
    QQuickItemPrivate::get(item)->addItemChangeListener(this, kGeometryAndDestruction);
    return item;
}

// Only the entry is refreshed, since a row's index never changes; rows that are not made are
// skipped.
void ViewportColumn::setRowData(int index)
{
    QQuickItem* item = m_rows[index].item;
    QQmlContext* context = m_rows[index].context;
    if (!item || !context)
        return;
    const bool declared = declares(item, kEntryName);
    const QString name = QString::fromLatin1(kEntryName);
    const QVariant shown = declared ? item->property(kEntryName) : context->contextProperty(name);
    const QVariant next = entry(index);
    // An entry with the same data leaves the row as it is.
    const bool same = next.metaType() == QMetaType::fromType<QJSValue>() && shown.metaType() == next.metaType()
        ? sameJsonData(shown.value<QJSValue>(), next.value<QJSValue>())
        : shown == next;
    if (same)
        return;
    if (declared)
        item->setProperty(kEntryName, next);
    else
        context->setContextProperty(name, next);
}

void ViewportColumn::releaseRow(int index)
{
    QQuickItem* item = m_rows[index].item;
    if (!item)
        return;
    // The height is remembered before the item goes, for rowPosition, estimatedHeight and later
    // layouts.
    m_rows[index].height = item->height();
    m_rows[index].item.clear();
    QQuickItemPrivate::get(item)->removeItemChangeListener(this, kGeometryAndDestruction);
    emit itemRemoved(index, item);
    item->setParentItem(nullptr);
    // The row's context is a child of the item and is deleted with it.
    item->deleteLater();
}

void ViewportColumn::releaseAll()
{
    for (int index = count() - 1; index >= 0; --index)
        releaseRow(index);
}

qreal ViewportColumn::estimatedHeight() const
{
    // Known heights of 30 and 50 give 40; with none known the result is -1.
    qreal sum = 0;
    int known = 0;
    for (const Row& row : m_rows) {
        const qreal height = row.item ? row.item->height() : row.height;
        if (height >= 0) {
            sum += height;
            ++known;
        }
    }
    return known > 0 ? sum / known : -1;
}

QRectF ViewportColumn::viewport() const
{
    if (!m_flickable) {
        // Without a flickable every row counts as in view; a quarter of the maximum keeps 2 * far
        // finite.
        const qreal far = std::numeric_limits<qreal>::max() / 4;
        return QRectF(-far, -far, 2 * far, 2 * far);
    }
    // A flickable 600 high with cacheBuffer 100 gives an 800-high view starting 100 above its top.
    const QPointF topLeft = mapFromItem(m_flickable, QPointF(0, 0));
    return QRectF(topLeft.x(), topLeft.y() - m_cacheBuffer, m_flickable->width(),
                  m_flickable->height() + 2 * m_cacheBuffer);
}

void ViewportColumn::updatePolish()
{
    // Returns at once from a layout started while another one is running.
    if (m_layingOut)
        return;
    m_layingOut = true;
    // Hidden, the rows made stay as they are and nothing new is made.
    const bool making = isVisible() && m_delegate && isComponentComplete();
    const QRectF view = viewport();
    qreal estimate = estimatedHeight();
    bool guessing = estimate < 0;
    if (guessing)
        estimate = 0;
    qreal y = 0;
    for (int index = 0; index < count(); ++index) {
        Row& row = m_rows[index];
        qreal height = row.item ? row.item->height() : row.height >= 0 ? row.height : estimate;
        // Without any height known the first row is made wherever it stands, so that the
        // column's height is a fair estimate also before it comes into view.
        const bool inView = (y + height >= view.top() && y <= view.bottom()) || (guessing && index == 0);
        if (making && inView && !row.item) {
            if (QQuickItem* item = createRow(index)) {
                row.item = item;
                emit itemAdded(index, item);
            }
        } else if (making && !inView && row.item) {
            releaseRow(index);
        }
        if (row.item) {
            row.item->setY(y);
            // The measured height is stored and moves the rows below; the first height measured
            // replaces the zero estimate for the rows that follow.
            height = row.height = row.item->height();
            if (guessing) {
                estimate = height;
                guessing = false;
            }
        }
        y += height + m_spacing;
    }
    // The spacing after the last row is left out: rows of 40 and 60 with spacing 10 give y = 120
    // and a height of 110.
    setImplicitHeight(count() > 0 ? y - m_spacing : 0);
    m_layingOut = false;
}

void ViewportColumn::componentComplete()
{
    QQuickItem::componentComplete();
    // The ancestors are watched only after completion, once the parent chain is in place.
    watchViewport();
    scheduleLayout();
}

void ViewportColumn::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A new parent can mean a different flickable, so the watched chain is rebuilt.
    if (change == ItemParentHasChanged && isComponentComplete()) {
        unwatchViewport();
        watchViewport();
    }
    if (change == ItemVisibleHasChanged || change == ItemSceneChange || change == ItemParentHasChanged)
        scheduleLayout();
}

void ViewportColumn::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Moving the column itself changes which rows lie in the view.
    if (newGeometry.y() != oldGeometry.y())
        scheduleLayout();
}

void ViewportColumn::itemGeometryChanged(QQuickItem* item, QQuickGeometryChange change, const QRectF&)
{
    // A row's place is this column's; only its height moves the rows below it. The
    // items up to the flickable move the column in the view.
    const bool row = item->parentItem() == this;
    if (change.heightChange() || (!row && change.yChange()))
        scheduleLayout();
}

void ViewportColumn::itemDestroyed(QQuickItem* item)
{
    // The item is still being destroyed at this point, so its pointer is cleared here so that
    // unwatchViewport skips it.
    for (QPointer<QQuickItem>& ancestor : m_ancestors) {
        if (ancestor == item)
            ancestor.clear();
    }
    scheduleLayout();
}

void ViewportColumn::watchViewport()
{
    // Each ancestor up to and including the nearest flickable is watched; scrolling moves the
    // items between the column and the flickable, which triggers a layout.
    for (QQuickItem* ancestor = parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        QQuickItemPrivate::get(ancestor)->addItemChangeListener(this, kGeometryAndDestruction);
        m_ancestors.append(ancestor);
        if (auto* flickable = qobject_cast<QQuickFlickable*>(ancestor)) {
            m_flickable = flickable;
            return;
        }
    }
    // No flickable: nothing moves the rows in and out of view.
    unwatchViewport();
}

void ViewportColumn::unwatchViewport()
{
    for (const QPointer<QQuickItem>& ancestor : std::as_const(m_ancestors)) {
        if (ancestor)
            QQuickItemPrivate::get(ancestor)->removeItemChangeListener(this, kGeometryAndDestruction);
    }
    m_ancestors.clear();
    m_flickable.clear();
}

void ViewportColumn::scheduleLayout()
{
    // Before completion, componentComplete schedules the first layout instead.
    if (isComponentComplete())
        polish();
}
