#pragma once

#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QVector>
#include <private/qquickitemchangelistener_p.h>

class QQmlComponent;
class QQmlContext;
class QQuickFlickable;

// A column of delegates over a list that makes only the rows the enclosing flickable
// shows, for lists that scroll together with other content in one flickable (where a
// ListView would need a flickable of its own). Rows above and below the flickable's
// view, plus `cacheBuffer`, are not made; their heights are taken to be those of the
// rows made so far (the first row is made for that while the column is shown). A new model hands each row that stays its new entry in place
// instead of making it again (an entry with the same data leaves the row alone).
// Without an enclosing flickable every row is made.
//
// The model is an array (its entries read as they are, without conversion), a list or
// a number of rows. A row sees its entry as `modelData` and its place as `index`: set
// as its properties where the delegate declares them (required ones too), otherwise
// as names of the row's context.
class ViewportColumn : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal cacheBuffer READ cacheBuffer WRITE setCacheBuffer NOTIFY cacheBufferChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit ViewportColumn(QQuickItem* parent = nullptr);
    ~ViewportColumn() override;

    QVariant model() const { return m_model; }
    void setModel(const QVariant& model);
    QQmlComponent* delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent* delegate);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    // Pixels above and below the flickable's view whose rows are made too.
    qreal cacheBuffer() const { return m_cacheBuffer; }
    void setCacheBuffer(qreal cacheBuffer);
    int count() const { return int(m_rows.size()); }

    // The row made for index, null while it is out of view.
    Q_INVOKABLE QQuickItem* itemAt(int index) const;
    // Where the row of index starts in the column; estimated for a row not made.
    Q_INVOKABLE qreal rowPosition(int index) const;

signals:
    void modelChanged();
    void delegateChanged();
    void spacingChanged();
    void cacheBufferChanged();
    void countChanged();
    void itemAdded(int index, QQuickItem* item);
    void itemRemoved(int index, QQuickItem* item);

protected:
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemGeometryChanged(QQuickItem* item, QQuickGeometryChange change, const QRectF& oldGeometry) override;
    void itemDestroyed(QQuickItem* item) override;

private:
    struct Row
    {
        QPointer<QQuickItem> item;
        // The context made for the row, which holds the names the row does not declare.
        QPointer<QQmlContext> context;
        // Its height when it was last made; below 0 while unknown.
        qreal height = -1;
    };

    QVariant entry(int index) const;
    QQuickItem* createRow(int index);
    void setRowData(int index);
    void releaseRow(int index);
    void releaseAll();
    qreal estimatedHeight() const;
    // The part of the column the flickable shows, widened by cacheBuffer; everything
    // without a flickable.
    QRectF viewport() const;
    void watchViewport();
    void unwatchViewport();
    void scheduleLayout();

    QVariant m_model;
    QJSValue m_array;
    QVariantList m_list;
    QPointer<QQmlComponent> m_delegate;
    qreal m_spacing = 0;
    qreal m_cacheBuffer = 0;
    QVector<Row> m_rows;
    QPointer<QQuickFlickable> m_flickable;
    // The items between this column and the flickable's content, whose moves move the rows.
    QVector<QPointer<QQuickItem>> m_ancestors;
    bool m_layingOut = false;
};
