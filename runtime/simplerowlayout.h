#pragma once

#include "runtime/appiconbase.h"

#include <QPointer>
#include <QQuickItem>
#include <private/qquickitemchangelistener_p.h>

// The content of a list row, laid out natively: the title line with the image or
// icon before it and the badge and disclosure after it, the detail text below, an
// auto-sized image spanning both texts. Long lists make one per row, so the layout
// is worked out in one pass whenever a child or a value changes instead of by a
// binding per coordinate. Its implicit height is the content's height.
class SimpleRowLayout : public QQuickItem, public QQuickItemChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* image READ image WRITE setImage)
    Q_PROPERTY(bool iconWanted READ iconWanted WRITE setIconWanted)
    Q_PROPERTY(AppIconBase* defaultIcon READ defaultIcon CONSTANT)
    Q_PROPERTY(QQuickItem* title READ title WRITE setTitle)
    Q_PROPERTY(QQuickItem* disclosure READ disclosure WRITE setDisclosure)
    Q_PROPERTY(QQuickItem* detail READ detail WRITE setDetail)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing WRITE setRowSpacing)
    Q_PROPERTY(qreal columnSpacing READ columnSpacing WRITE setColumnSpacing)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(qreal dividerHeight READ dividerHeight WRITE setDividerHeight)
    Q_PROPERTY(bool autoSizeImage READ autoSizeImage WRITE setAutoSizeImage)
    Q_PROPERTY(qreal imageSize READ imageSize WRITE setImageSize)
    Q_PROPERTY(qreal imageMaxSize READ imageMaxSize WRITE setImageMaxSize)
    Q_PROPERTY(qreal alignedTitleX READ alignedTitleX WRITE setAlignedTitleX)
    Q_PROPERTY(bool leftCellVisible READ leftCellVisible NOTIFY leftCellChanged)
    Q_PROPERTY(qreal leftCellWidth READ leftCellWidth NOTIFY leftCellChanged)
    Q_PROPERTY(qreal linesHeight READ linesHeight NOTIFY linesHeightChanged)

public:
    explicit SimpleRowLayout(QQuickItem* parent = nullptr);
    ~SimpleRowLayout() override;

    QQuickItem* image() const { return m_image; }
    void setImage(QQuickItem* item) { watch(m_image, item); }
    // The icon cell is made from SimpleRowIconCell.qml, next to the row's document,
    // with this layout's parent as its `row`, once the row wants an icon or the cell's
    // icon is asked for, so that rows without an icon carry none. Asking makes it, so
    // the icon is constant to the asker.
    bool iconWanted() const { return m_iconWanted; }
    void setIconWanted(bool wanted);
    // The cell's `icon`.
    AppIconBase* defaultIcon();
    QQuickItem* title() const { return m_title; }
    void setTitle(QQuickItem* item) { watch(m_title, item); }
    QQuickItem* disclosure() const { return m_disclosure; }
    void setDisclosure(QQuickItem* item) { watch(m_disclosure, item); }
    QQuickItem* detail() const { return m_detail; }
    void setDetail(QQuickItem* item) { watch(m_detail, item); }

    // dp(5): between the lines and around them.
    qreal rowSpacing() const { return m_rowSpacing; }
    void setRowSpacing(qreal value) { change(m_rowSpacing, value); }
    // dp(style.indent): between the cells of the title line.
    qreal columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(qreal value) { change(m_columnSpacing, value); }
    // dp(style.spacing): the space above the first line and below the last.
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal value) { change(m_spacing, value); }
    // The divider's height, kept clear at the bottom.
    qreal dividerHeight() const { return m_dividerHeight; }
    void setDividerHeight(qreal value) { change(m_dividerHeight, value); }
    bool autoSizeImage() const { return m_autoSizeImage; }
    void setAutoSizeImage(bool value) { change(m_autoSizeImage, value); }
    // The image's size when it is not sized to the texts.
    qreal imageSize() const { return m_imageSize; }
    void setImageSize(qreal value) { change(m_imageSize, value); }
    qreal imageMaxSize() const { return m_imageMaxSize; }
    void setImageMaxSize(qreal value) { change(m_imageMaxSize, value); }
    // Where a row with an image or icon starts its title to line up with the
    // navigation bar's title; 0 for no such alignment.
    qreal alignedTitleX() const { return m_alignedTitleX; }
    void setAlignedTitleX(qreal value) { change(m_alignedTitleX, value); }

    bool leftCellVisible() const { return m_leftCellVisible; }
    qreal leftCellWidth() const { return m_leftCellWidth; }
    // The content's height without the space above the first line and below the last.
    qreal linesHeight() const { return m_linesHeight; }

signals:
    void leftCellChanged();
    void linesHeightChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemGeometryChanged(QQuickItem* item, QQuickGeometryChange change, const QRectF& oldGeometry) override;
    void itemVisibilityChanged(QQuickItem* item) override;
    void itemDestroyed(QQuickItem* item) override;

private:
    void watch(QPointer<QQuickItem>& slot, QQuickItem* item);
    template <typename T>
    void change(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        layout();
    }
    QQuickItem* iconCell();
    void layout();
    // One pass, which sets the left cell and the lines' height without telling; returns
    // the image's size it worked with, which the next pass takes
    // when the texts beside an auto-sized image changed their heights.
    qreal layoutPass(qreal imageWidth);

    bool m_iconWanted = false;
    QPointer<QQuickItem> m_image;
    QPointer<QQuickItem> m_icon;
    QPointer<QQuickItem> m_title;
    QPointer<QQuickItem> m_disclosure;
    QPointer<QQuickItem> m_detail;
    qreal m_rowSpacing = 0;
    qreal m_columnSpacing = 0;
    qreal m_spacing = 0;
    qreal m_dividerHeight = 0;
    bool m_autoSizeImage = true;
    qreal m_imageSize = 0;
    qreal m_imageMaxSize = 0;
    qreal m_alignedTitleX = 0;
    bool m_leftCellVisible = false;
    qreal m_leftCellWidth = 0;
    qreal m_linesHeight = 0;
    qreal m_imageWidth = 0;
    bool m_layingOut = false;
};
