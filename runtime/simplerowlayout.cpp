/*
 * Lays out up to five child items of a list row (image, icon cell, title, disclosure and detail)
 * by setting their positions and sizes directly. watch() registers each assigned child for
 * geometry, visibility and destruction changes. Those events, width changes and changed spacing
 * values all lead to layout(). layout() repeats layoutPass() until the auto-sized image's size
 * stops changing, then emits the left-cell and lines-height signals once. Nothing is laid out
 * before componentComplete(), which also makes the icon cell if it was wanted earlier.
 */
#include "runtime/simplerowlayout.h"

#include "runtime/sharedcomponent.h"

#include <private/qquickitem_p.h>

#include <algorithm>

namespace {

// Every add and remove passes the same mask, so a removal undoes exactly what watch() added.
constexpr QQuickItemPrivate::ChangeTypes kSlotChanges =
    QQuickItemPrivate::Geometry | QQuickItemPrivate::Visibility | QQuickItemPrivate::Destroyed;

// Passes over an auto-sized image beside wrapping texts: each may narrow the texts,
// which grows the image again, until the two settle.
constexpr int kMaximumPasses = 8;

// An empty slot counts as hidden, so a cleared or never-set child takes no room in the pass.
bool shown(const QQuickItem* item)
{
    return item && item->isVisible();
}

qreal heightOf(const QQuickItem* item)
{
    return item ? item->height() : 0;
}

} // namespace

SimpleRowLayout::SimpleRowLayout(QQuickItem* parent)
    : QQuickItem(parent)
{
}

SimpleRowLayout::~SimpleRowLayout()
{
    // Children that are still alive would otherwise keep calling a destroyed listener. Slots whose
    // item is gone are already null and are skipped.
    for (QQuickItem* item : {m_image.data(), m_icon.data(), m_title.data(), m_disclosure.data(), m_detail.data()}) {
        if (item)
            QQuickItemPrivate::get(item)->removeItemChangeListener(this, kSlotChanges);
    }
}

void SimpleRowLayout::watch(QPointer<QQuickItem>& slot, QQuickItem* item)
{
    // Setting the same item again returns before any listener work, so an item is never registered
    // twice on one slot.
    if (slot == item)
        return;
    if (slot)
        QQuickItemPrivate::get(slot)->removeItemChangeListener(this, kSlotChanges);
    slot = item;
    if (item)
        QQuickItemPrivate::get(item)->addItemChangeListener(this, kSlotChanges);
    layout();
}

void SimpleRowLayout::setIconWanted(bool wanted)
{
    m_iconWanted = wanted;
    // Made once the row's own values are in place.
    if (wanted && isComponentComplete())
        iconCell();
}

QQuickItem* SimpleRowLayout::iconCell()
{
    // The cell is made only while the slot is empty. If createSharedItem() fails it returns null,
    // the slot stays empty and the next call tries again.
    if (!m_icon) {
        watch(m_icon, createSharedItem(this, QStringLiteral("SimpleRowIconCell.qml"),
                                       {{QStringLiteral("row"), QVariant::fromValue<QObject*>(parentItem())}}));
    }
    return m_icon;
}

AppIconBase* SimpleRowLayout::defaultIcon()
{
    QQuickItem* cell = iconCell();
    return cell ? cell->property("icon").value<AppIconBase*>() : nullptr;
}

void SimpleRowLayout::componentComplete()
{
    // The base call comes first so that isComponentComplete() is true; otherwise the watch()
    // inside iconCell() and the layout() below would both return without work.
    QQuickItem::componentComplete();
    if (m_iconWanted)
        iconCell();
    layout();
}

void SimpleRowLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        layout();
}

void SimpleRowLayout::itemGeometryChanged(QQuickItem* item, QQuickGeometryChange change, const QRectF&)
{
    // Only the sizes the children decide themselves; their places are this layout's.
    const bool texts = item == m_title || item == m_detail;
    // Texts get their widths from the pass, so only their heights matter. The disclosure's height
    // is set here, so only its width matters, and the icon cell decides both. Reacting to x or y
    // would answer this layout's own moves.
    if ((texts && change.heightChange()) || (item == m_icon && change.sizeChange())
        || (item == m_disclosure && change.widthChange()))
        layout();
}

void SimpleRowLayout::itemVisibilityChanged(QQuickItem*)
{
    layout();
}

void SimpleRowLayout::itemDestroyed(QQuickItem* item)
{
    // Let go of it before its pointer clears itself; the remaining children take the room.
    for (QPointer<QQuickItem>* slot : {&m_image, &m_icon, &m_title, &m_disclosure, &m_detail}) {
        if (*slot == item)
            slot->clear();
    }
    layout();
}

void SimpleRowLayout::layout()
{
    // Setting a text's width can make it wrap and report a new height at once, calling back here.
    // The guard drops that nested call, and the following pass picks up the new height.
    if (!isComponentComplete() || m_layingOut)
        return;
    m_layingOut = true;
    const bool leftCell = m_leftCellVisible;
    const qreal leftWidth = m_leftCellWidth;
    const qreal linesHeight = m_linesHeight;
    qreal imageWidth = m_imageWidth;
    for (int pass = 0; pass < kMaximumPasses; ++pass) {
        const qreal size = layoutPass(imageWidth);
        // Adding 1 to both sides makes the comparison relative to 1, so sizes at or near 0 still
        // compare as equal. If the passes run out without settling, the last returned size is
        // kept.
        if (qFuzzyCompare(size + 1, imageWidth + 1))
            break;
        imageWidth = size;
    }
    m_imageWidth = imageWidth;
    m_layingOut = false;
    // Told once the passes have settled.
    if (leftCell != m_leftCellVisible || leftWidth != m_leftCellWidth)
        emit leftCellChanged();
    if (linesHeight != m_linesHeight)
        emit linesHeightChanged();
}

// Horizontal example: at width 300, with only a 24-wide icon, columnSpacing 16 and alignedTitleX
// 56, textX is 40 and titleX is 56. A 20-wide disclosure makes rightWidth 36, so the title gets
// 300 - 56 - 36 = 208.
qreal SimpleRowLayout::layoutPass(qreal imageWidth)
{
    const bool imageShown = shown(m_image);
    const bool iconShown = shown(m_icon);
    const bool titleShown = shown(m_title);
    const bool detailShown = shown(m_detail);
    const bool disclosureShown = shown(m_disclosure);
    const bool bothTexts = titleShown && detailShown;
    // An auto-sized image spans both texts.
    const bool imageSpansTexts = m_autoSizeImage && bothTexts;

    const bool leftCell = imageShown || iconShown;
    const qreal leftWidth = imageShown ? imageWidth : iconShown ? m_icon->width() : 0;
    m_leftCellVisible = leftCell;
    m_leftCellWidth = leftWidth;
    // The texts start one column spacing after the left cell and end one before the
    // badge and disclosure.
    const qreal textX = leftCell ? leftWidth + m_columnSpacing : 0;
    const qreal rightWidth = disclosureShown ? m_disclosure->width() + m_columnSpacing : 0;
    // alignedTitleX only moves the title to the right of textX, never to its left, and rows with
    // neither image nor icon ignore it.
    const qreal titleX = textX + (leftCell ? std::max<qreal>(0, m_alignedTitleX - textX) : 0);
    // Under an auto-sized image the detail text starts beside the image, lined up with the title.
    const qreal detailX = !imageShown || !m_autoSizeImage ? 0 : imageSpansTexts ? titleX : textX;
    if (m_title) {
        m_title->setX(titleX);
        m_title->setWidth(width() - titleX - rightWidth);
    }
    if (m_detail) {
        m_detail->setX(detailX);
        m_detail->setWidth(width() - detailX - rightWidth);
    }

    // Rows rowSpacing apart between the spaces at the top and the bottom.
    const qreal titleHeight = titleShown ? heightOf(m_title) : 0;
    const qreal detailHeight = detailShown ? heightOf(m_detail) : 0;
    const qreal iconHeight = iconShown ? heightOf(m_icon) : 0;
    // The cap applies to both kinds of image, so an imageMaxSize of 0 gives a zero-sized image.
    const qreal imageSize = !imageShown ? 0
        : std::min(m_autoSizeImage ? titleHeight + detailHeight + (imageSpansTexts ? m_rowSpacing : 0) : m_imageSize,
                   m_imageMaxSize);
    // Vertical example: spacing 12, rowSpacing 5, divider 1, title 20 and detail 18 give topSpace
    // 7, firstLineY 12, detailY 37 and detailBottom 60. The implicit height is then 60 + max(1, 8)
    // = 68 and linesHeight is 53. An auto-sized image spanning both texts is 43, which matches
    // textsHeight.
    const qreal topSpace = std::max<qreal>(0, m_spacing - m_rowSpacing);
    const qreal bottomSpace = std::max(m_dividerHeight, m_spacing - m_rowSpacing + m_dividerHeight);
    const qreal firstLineY = topSpace + m_rowSpacing;
    // An image that spans both texts is left out here, so it does not push the detail line down.
    const qreal firstLineHeight = std::max({titleHeight, imageShown && !imageSpansTexts ? imageSize : 0, iconHeight});
    const bool firstLine = titleShown || leftCell || disclosureShown;
    const qreal detailY = firstLineY + (firstLine ? firstLineHeight + m_rowSpacing : 0);
    const qreal detailBottom = detailShown ? detailY + detailHeight + m_rowSpacing : detailY;
    // From the top of the first line to the bottom of the last.
    const qreal textsHeight = detailBottom - m_rowSpacing - firstLineY;

    if (m_image) {
        m_image->setY(imageShown ? firstLineY + ((imageSpansTexts ? textsHeight : firstLineHeight) - imageSize) * 0.5 : 0);
        m_image->setSize(QSizeF(imageSize, imageSize));
    }
    if (m_icon)
        m_icon->setY(iconShown ? firstLineY + (firstLineHeight - iconHeight) * 0.5 : 0);
    if (m_title)
        m_title->setY(firstLineY + (firstLineHeight - heightOf(m_title)) * 0.5);
    if (m_disclosure) {
        m_disclosure->setX(disclosureShown ? width() - m_disclosure->width() : 0);
        m_disclosure->setY(disclosureShown ? firstLineY : 0);
        m_disclosure->setHeight(!disclosureShown ? 0 : bothTexts ? textsHeight : firstLineHeight);
    }
    if (m_detail)
        m_detail->setY(detailY);
    setImplicitHeight(detailBottom + bottomSpace);
    m_linesHeight = detailBottom - topSpace;
    return imageSize;
}
