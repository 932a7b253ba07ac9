/*
 * Implements a Rectangle that sizes itself around its first Text child and centres it. Its first
 * MouseArea child is stretched over it and drives a dimming and the QML `clicked()` signal. Adding
 * a child records these parts; size changes of the label or the button lead to sizeToLabel and
 * placeParts. Both wait until componentComplete, so values set during creation are applied at
 * once.
 */
#include "runtime/buttonrectangle.h"

#include "runtime/assistivetechnology.h"

#include <private/qquickaccessibleattached_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickmousearea_p.h>

namespace {

// Geometry so a resized label resizes the button; Destroyed so m_label is dropped before it
// dangles.
constexpr QQuickItemPrivate::ChangeTypes kLabelChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Destroyed;

// The middle of a length as centring anchors take it: on a whole pixel, an odd whole
// length's half rounded up.
qreal middle(qreal length)
{
    // Example: length 5 gives (5+1)/2 = 3, length 4 gives 2. A 100 wide button with a 37 wide
    // label places it at 50 - 19 = 31.
    return int(length) % 2 ? (length + 1) / 2 : length / 2;
}

} // namespace

ButtonRectangle::ButtonRectangle(QQuickItem* parent)
    : QQuickRectangle(parent)
{
}

ButtonRectangle::~ButtonRectangle()
{
    // The label can outlive the button, and its listener list must not keep a pointer to this
    // button.
    if (m_label)
        QQuickItemPrivate::get(m_label)->removeItemChangeListener(this, kLabelChanges);
}

void ButtonRectangle::setPaddingHorizontal(int padding)
{
    if (m_paddingHorizontal == padding)
        return;
    m_paddingHorizontal = padding;
    sizeToLabel();
    emit paddingHorizontalChanged();
}

void ButtonRectangle::setPaddingVertical(int padding)
{
    if (m_paddingVertical == padding)
        return;
    m_paddingVertical = padding;
    sizeToLabel();
    emit paddingVerticalChanged();
}

void ButtonRectangle::componentComplete()
{
    QQuickRectangle::componentComplete();
    // Sizing was skipped while the component was being created, so it is done once here with the
    // final paddings and children.
    sizeToLabel();
    // Everything inside runs only once assistive technology listens, not at creation.
    AssistiveTechnology::whenListening(this, [](QQuickItem* item, QQuickAccessibleAttached* accessible) {
        auto* button = static_cast<ButtonRectangle*>(item);
        accessible->setRole(QAccessible::Button);
        QObject::connect(accessible, &QQuickAccessibleAttached::pressAction, button,
                         &ButtonRectangle::emitClicked);
        // The runtime meta object is the QML type's, so `text` is the property its QML declares; a
        // type without one gets no name.
        const QMetaObject* type = button->metaObject();
        const int text = type->indexOfProperty("text");
        if (text < 0)
            return;
        button->nameForAssistiveTechnology();
        // The slot is private to ButtonRectangle, so it is looked up in the C++ type's meta
        // object, not the QML one.
        const QMetaMethod follow = staticMetaObject.method(staticMetaObject.indexOfSlot("nameForAssistiveTechnology()"));
        QObject::connect(button, type->property(text).notifySignal(), button, follow);
    });
}

void ButtonRectangle::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickRectangle::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps children's relative positions, so only a change of size needs placing
    // again.
    if (newGeometry.size() != oldGeometry.size())
        placeParts();
}

void ButtonRectangle::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickRectangle::itemChange(change, value);
    if (change != ItemChildAddedChange)
        return;
    // Only the first Text and first MouseArea children are taken; later ones of either kind are
    // left alone.
    if (auto* text = qobject_cast<QQuickText*>(value.item); text && !m_label) {
        m_label = text;
        QQuickItemPrivate::get(m_label)->addItemChangeListener(this, kLabelChanges);
        sizeToLabel();
    } else if (auto* area = qobject_cast<QQuickMouseArea*>(value.item); area && !m_mouseArea) {
        m_mouseArea = area;
        connect(area, &QQuickMouseArea::pressedChanged, this, &ButtonRectangle::dimWhilePressed);
        connect(area, &QQuickMouseArea::clicked, this, &ButtonRectangle::emitClicked);
        placeParts();
    }
}

void ButtonRectangle::itemGeometryChanged(QQuickItem*, QQuickGeometryChange change, const QRectF&)
{
    if (change.sizeChange())
        sizeToLabel();
}

void ButtonRectangle::itemDestroyed(QQuickItem*)
{
    m_label = nullptr;
}

void ButtonRectangle::sizeToLabel()
{
    if (!m_label || !isComponentComplete())
        return;
    // Nobody sizes the label: its size is its natural size, which asking for its implicit
    // size would lay out once more.
    setImplicitSize(m_label->width() + 2 * m_paddingHorizontal, m_label->height() + 2 * m_paddingVertical);
    placeParts();
}

void ButtonRectangle::placeParts()
{
    if (!isComponentComplete())
        return;
    if (m_label) {
        m_label->setPosition(QPointF(middle(width()) - middle(m_label->width()),
                                     middle(height()) - middle(m_label->height())));
    }
    // A child of the button, which covers it whole.
    if (m_mouseArea)
        m_mouseArea->setSize(size());
}

void ButtonRectangle::nameForAssistiveTechnology()
{
    QQuickAccessibleAttached::attachedProperties(this)->setName(property("text").toString());
}

void ButtonRectangle::dimWhilePressed()
{
    // 0.6 opacity while the area is pressed, full opacity when released.
    setOpacity(m_mouseArea->pressed() ? 0.6 : 1);
}

void ButtonRectangle::emitClicked()
{
    // The signal is declared by the QML type, not in C++, so it is invoked by name.
    QMetaObject::invokeMethod(this, "clicked");
}
