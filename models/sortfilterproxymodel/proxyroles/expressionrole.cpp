/*
 * Computes a role's value with an owned ExpressionEvaluator. A new script signals and invalidates
 * the role. Tracked values outside the row invalidate it too, once tracking starts at the model's
 * completion.
 */
#include "models/sortfilterproxymodel/proxyroles/expressionrole.h"

#include "models/sortfilterproxymodel/expressionevaluator.h"

namespace qqsfpm {

ExpressionRole::ExpressionRole(QObject* parent)
    : SingleRole(parent)
    , m_evaluator(new ExpressionEvaluator(this, ExpressionEvaluator::Shape::Row))
{
    connect(m_evaluator, &ExpressionEvaluator::trackedValueChanged, this, &ProxyRole::invalidate);
}

const QQmlScriptString& ExpressionRole::expression() const
{
    return m_evaluator->script();
}

void ExpressionRole::setExpression(const QQmlScriptString& expression)
{
    // An identical script returns false, so re-setting it neither signals nor invalidates.
    if (!m_evaluator->setScript(expression))
        return;
    emit expressionChanged();
    invalidate();
}

void ExpressionRole::proxyModelCompleted(const QQmlSortFilterProxyModel& model)
{
    m_evaluator->startTracking(model);
}

QVariant ExpressionRole::data(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model)
{
    // Without an expression the role holds an invalid variant.
    if (m_evaluator->isEmpty())
        return {};
    // A failed evaluation (already reported) reads as true.
    return m_evaluator->evaluate(sourceIndex, model).value_or(QVariant(true));
}

} // namespace qqsfpm
