/*
 * Filters rows with an expression that an owned ExpressionEvaluator runs, so this class only keeps
 * the evaluator's script in step with the property. Tracking of values outside the row starts when
 * the proxy model reports completion. After that, a change in those values refilters through the
 * evaluator's signal.
 */
#include "models/sortfilterproxymodel/filters/expressionfilter.h"

#include "models/sortfilterproxymodel/expressionevaluator.h"

namespace qqsfpm {

ExpressionFilter::ExpressionFilter(QObject* parent)
    : Filter(parent)
    , m_evaluator(new ExpressionEvaluator(this, ExpressionEvaluator::Shape::Row))
{
    connect(m_evaluator, &ExpressionEvaluator::trackedValueChanged, this, &Filter::invalidate);
}

const QQmlScriptString& ExpressionFilter::expression() const
{
    return m_evaluator->script();
}

void ExpressionFilter::setExpression(const QQmlScriptString& expression)
{
    // setScript returns false for an identical script, so re-setting it neither signals nor
    // refilters.
    if (!m_evaluator->setScript(expression))
        return;
    emit expressionChanged();
    invalidate();
}

void ExpressionFilter::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    m_evaluator->startTracking(model);
}

bool ExpressionFilter::filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const
{
    // A broken expression hides no row.
    return m_evaluator->isEmpty() || m_evaluator->evaluateBool(sourceIndex, model).value_or(true);
}

} // namespace qqsfpm
