#pragma once

#include "models/sortfilterproxymodel/sorters/sorter.h"

#include <QQmlScriptString>

namespace qqsfpm {

class ExpressionEvaluator;

// Orders rows by a JavaScript expression that tells whether the row in
// "modelLeft" comes before the row in "modelRight".
class ExpressionSorter : public Sorter
{
    Q_OBJECT
    Q_PROPERTY(QQmlScriptString expression READ expression WRITE setExpression NOTIFY expressionChanged)

public:
    explicit ExpressionSorter(QObject* parent = nullptr);

    const QQmlScriptString& expression() const;
    void setExpression(const QQmlScriptString& expression);

    void proxyModelCompleted(const QQmlSortFilterProxyModel& model) override;

signals:
    void expressionChanged();

protected:
    int compare(const QModelIndex& sourceLeft, const QModelIndex& sourceRight,
                const QQmlSortFilterProxyModel& model) const override;

private:
    ExpressionEvaluator* m_evaluator;
};

} // namespace qqsfpm
