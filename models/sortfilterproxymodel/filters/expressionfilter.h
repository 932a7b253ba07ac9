#pragma once

#include "models/sortfilterproxymodel/filters/filter.h"

#include <QQmlScriptString>

namespace qqsfpm {

class ExpressionEvaluator;

// Keeps the rows for which a JavaScript expression over the row's roles is true.
class ExpressionFilter : public Filter
{
    Q_OBJECT
    Q_PROPERTY(QQmlScriptString expression READ expression WRITE setExpression NOTIFY expressionChanged)

public:
    explicit ExpressionFilter(QObject* parent = nullptr);

    const QQmlScriptString& expression() const;
    void setExpression(const QQmlScriptString& expression);

    void proxyModelCompleted(const QQmlSortFilterProxyModel& model) override;

signals:
    void expressionChanged();

protected:
    bool filterRow(const QModelIndex& sourceIndex, const QQmlSortFilterProxyModel& model) const override;

private:
    ExpressionEvaluator* m_evaluator;
};

} // namespace qqsfpm
