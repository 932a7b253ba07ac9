#include "models/sortfilterproxymodel/sorters/expressionsorter.h"

#include "models/sortfilterproxymodel/expressionevaluator.h"

namespace qqsfpm {

ExpressionSorter::ExpressionSorter(QObject* parent)
    : Sorter(parent)
    , m_evaluator(new ExpressionEvaluator(this, ExpressionEvaluator::Shape::RowPair))
{
    connect(m_evaluator, &ExpressionEvaluator::trackedValueChanged, this, &Sorter::invalidate);
}

const QQmlScriptString& ExpressionSorter::expression() const
{
    return m_evaluator->script();
}

void ExpressionSorter::setExpression(const QQmlScriptString& expression)
{
    if (!m_evaluator->setScript(expression))
        return;
    emit expressionChanged();
    invalidate();
}

void ExpressionSorter::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    m_evaluator->startTracking(model);
}

int ExpressionSorter::compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                              const QQmlSortFilterProxyModel& model) const
{
    // An expression that confirms both orders (or neither) leaves the rows equal,
    // which keeps the comparison a strict weak order.
    return m_evaluator->isEmpty() ? 0 : m_evaluator->compare(sourceLeft, sourceRight, model);
}

} // namespace qqsfpm
