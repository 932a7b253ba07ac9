/*
 * Applies the enabled and inverted switches shared by every filter around the subclass's
 * filterRow; each setter ignores an unchanged value before signalling.
 */
#include "models/sortfilterproxymodel/filters/filter.h"

namespace qqsfpm {

Filter::Filter(QObject* parent)
    : QObject(parent)
{
}

void Filter::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    // Emitted directly rather than through invalidate(), which stays silent when disabled, so that
    // switching a filter off still refilters.
    emit invalidated();
}

void Filter::setInverted(bool inverted)
{
    if (m_inverted == inverted)
        return;
    m_inverted = inverted;
    emit invertedChanged();
    invalidate();
}

bool Filter::filterAcceptsRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    // Disabled accepts every row; otherwise inverted flips the result, e.g. filterRow true with
    // inverted true gives false.
    return !m_enabled || filterRow(sourceIndex, model) != m_inverted;
}

void Filter::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    Q_UNUSED(model)
}

int Filter::compare(const QVariant& left, const QVariant& right)
{
    if (left.typeId() == QMetaType::QString && right.typeId() == QMetaType::QString)
        return left.toString().compare(right.toString());
    // e.g. "10" against 9 is not two strings, so 10.0 − 9.0 = 1 gives 1.
    const double difference = left.toDouble() - right.toDouble();
    return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
}

void Filter::invalidate()
{
    if (m_enabled)
        emit invalidated();
}

} // namespace qqsfpm
