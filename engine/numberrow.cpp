/*
 * Builds a caption and a slider inside a property delegate and keeps them in step with it. The
 * constructor creates both and begins their QML construction, classBegin places them in the
 * delegate and connects the delegate's signals, and componentComplete completes the children.
 * Slider moves reach the delegate's modelWrite a turn later, and model values reach the slider a
 * turn later. m_pendingWrites and m_outsideValues let an echo of the row's own write be skipped
 * and a queued write give way to a newer outside value.
 */
#include "engine/numberrow.h"

#include "engine/editorlabelstyle.h"
#include "engine/editorslider.h"
#include "engine/objectproperty.h"
#include "engine/propertydelegatebase.h"
#include "runtime/accessibletext.h"

#include <QJSEngine>

#include <cmath>

namespace {

// The caption's gap above the slider.
constexpr qreal kSpacing = 2;

bool isDefined(const QJSValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

// As a script's `value === number`.
bool isNumber(const QJSValue& value, double number)
{
    return value.isNumber() && value.toNumber() == number;
}

// The decimal places that a step needs: it is scaled by ten until its magnitude reaches 1.
int decimals(double step)
{
    // Step 0.25 becomes 2.5 and then 25, giving 2 decimals. A step of 5 or 1 gives 0, and so do 0,
    // infinity and NaN.
    double magnitude = std::abs(step);
    if (magnitude == 0 || !std::isfinite(magnitude))
        return 0;
    int count = 0;
    while (magnitude < 1) {
        magnitude *= 10;
        ++count;
    }
    return count;
}

} // namespace

NumberRow::NumberRow(QObject* parent)
    : QObject(parent)
    , m_caption(new AccessibleText)
    , m_slider(new EditorSlider)
{
    // Begun and completed with the delegate, as if it declared them.
    m_caption->setParent(this);
    m_slider->setParent(this);
    static_cast<QQmlParserStatus*>(m_caption)->classBegin();
    static_cast<QQmlParserStatus*>(m_slider)->classBegin();
    m_caption->setObjectName(QStringLiteral("delegateCaption"));
    m_caption->setWrapMode(QQuickText::Wrap);
    // Range 0 to 100 in whole steps until the metadata says otherwise.
    m_slider->setTo(100);
    m_slider->setStepSize(1);
}

void NumberRow::classBegin()
{
    m_delegate = qobject_cast<PropertyDelegateBase*>(parent());
    // Only a PropertyDelegateBase parent is served; with any other parent nothing is placed or
    // connected.
    if (!m_delegate)
        return;
    m_caption->setParentItem(m_delegate);
    m_slider->setParentItem(m_delegate);
    connect(m_delegate, &PropertyDelegateBase::propNameChanged, this, &NumberRow::forgetCaptionName);
    connect(m_delegate, &PropertyDelegateBase::initialValueChanged, this, &NumberRow::showInitialValue);
    connect(m_delegate, &PropertyDelegateBase::modelChanged, this, &NumberRow::takeModel);
    connect(m_delegate, &QQuickItem::widthChanged, this, &NumberRow::layOut);
    // Found once by signature; followProperty then connects them by index to the notify signals of
    // the delegate's properties, found by name.
    static const QMetaMethod metaDataSlot = slotOf(staticMetaObject, "readMetaData()");
    static const QMetaMethod editorSlot = slotOf(staticMetaObject, "followEditor()");
    followProperty(m_delegate, "propMetaData", this, metaDataSlot);
    followProperty(m_delegate, "currentItemEditor", this, editorSlot);
    connect(m_slider, &QQuickSlider::valueChanged, this, &NumberRow::writeSliderValue);
    connect(m_slider, &QQuickSlider::stepSizeChanged, this, &NumberRow::showCaption);
    connect(m_slider, &QQuickSlider::pressedChanged, this, [this] { m_delegate->reportPressed(m_slider->isPressed()); });
    connect(m_slider, &QQuickItem::heightChanged, this, &NumberRow::layOut);
    connect(m_caption, &QQuickItem::heightChanged, this, &NumberRow::layOut);
    // No metadata nor editor yet: they are given after the delegate began.
    showCaption();
    showCaptionLook();
    layOut();
}

void NumberRow::componentComplete()
{
    static_cast<QQmlParserStatus*>(m_slider)->componentComplete();
    static_cast<QQmlParserStatus*>(m_caption)->componentComplete();
}

void NumberRow::readMetaData()
{
    const QVariant value = m_delegate->property("propMetaData");
    QJSEngine* engine = qjsEngine(m_delegate);
    // The metadata comes either as a QJSValue or as a plain value that the delegate's engine
    // converts. With neither it stays undefined, and only the colour is cleared.
    const QJSValue metaData = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>()
        : engine                                                                  ? engine->toScriptValue(value)
                                                                                  : QJSValue();
    const auto read = [&metaData](const QString& key) { return scriptProperty(metaData, key); };
    // Undefined or null metadata leaves the range and step as they are, and so does an absent key.
    if (metaData.toBool()) {
        if (const QJSValue min = read(QStringLiteral("min")); !min.isUndefined())
            m_slider->setFrom(min.toNumber());
        if (const QJSValue max = read(QStringLiteral("max")); !max.isUndefined())
            m_slider->setTo(max.toNumber());
        // Either spelling; the later one wins.
        for (const QString& spelling : { QStringLiteral("stepsize"), QStringLiteral("stepSize") }) {
            if (const QJSValue step = read(spelling); !step.isUndefined())
                m_slider->setStepSize(step.toNumber());
        }
    }
    const QJSValue color = read(QStringLiteral("color"));
    m_metaDataColor = color.isUndefined() ? std::nullopt : std::optional(color.toVariant().value<QColor>());
    showCaptionLook();
    forgetCaptionName();
}

void NumberRow::followEditor()
{
    QObject* editor = objectProperty(m_delegate, "currentItemEditor");
    EditorLabelStyle* style = editor ? EditorLabelStyle::of(editor) : nullptr;
    // Rewires only on a change of style, dropping the old connection first, so one style never
    // notifies twice.
    if (style == m_labelStyle)
        return;
    QObject::disconnect(m_labelStyleNotify);
    m_labelStyle = style;
    if (style)
        m_labelStyleNotify = connect(style, &EditorLabelStyle::changed, this, &NumberRow::showCaptionLook);
    showCaptionLook();
}

void NumberRow::showInitialValue()
{
    const QJSValue initial = m_delegate->initialValue();
    if (!isDefined(initial))
        return;
    m_slider->setValue(initial.toNumber());
    // The caption shows the slider's value, so a value outside the range appears as the slider
    // clamps it.
    setCaptionValue(m_slider->value());
}

void NumberRow::takeModel()
{
    const QJSValue model = m_delegate->model();
    if (!isDefined(model))
        return;
    // An echo is a model that strictly equals what the row last wrote.
    const bool echo = model.strictlyEquals(m_delegate->modelWrite());
    if (!echo)
        ++m_outsideValues;
    // The targets echo the row's own write: slider and caption show it already, unless an
    // older slider value is still to be written.
    if (echo && isNumber(model, m_slider->value()) && m_pendingWrites == 0)
        return;
    // The value is read when the call comes: an echo of an older slider value must not win
    // over a newer one written since. None comes once the row is gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QJSValue value = m_delegate->model();
            if (!isDefined(value))
                return;
            // Recording the model as the row's last write lets its later echo be recognised.
            if (!m_delegate->modelWrite().strictlyEquals(value))
                m_delegate->setModelWrite(value);
            m_slider->setValue(value.toNumber());
            setCaptionValue(m_slider->value());
        },
        Qt::QueuedConnection);
}

void NumberRow::writeSliderValue()
{
    const double value = m_slider->value();
    // A value the row already wrote, such as one set by takeModel, is not written again, which
    // ends the round trip.
    if (isNumber(m_delegate->modelWrite(), value))
        return;
    const int outsideBefore = m_outsideValues;
    ++m_pendingWrites;
    QMetaObject::invokeMethod(
        this,
        [this, value, outsideBefore] {
            --m_pendingWrites;
            // The targets took a value from elsewhere since (item JSON loaded, say) and the
            // slider shows it: that one is newer and stays.
            if (m_outsideValues != outsideBefore && m_slider->value() != value)
                return;
            m_delegate->setModelWrite(QJSValue(value));
            setCaptionValue(value);
        },
        Qt::QueuedConnection);
}

void NumberRow::layOut()
{
    const qreal width = m_delegate->width();
    m_caption->setWidth(width);
    // The slider sits kSpacing below the caption, and the delegate takes their combined height, so
    // a height change in either lays the row out again.
    m_slider->setY(m_caption->height() + kSpacing);
    m_slider->setWidth(width);
    m_delegate->setHeight(m_slider->y() + m_slider->height());
}

void NumberRow::showCaptionLook()
{
    const bool labelled = m_labelStyle && m_labelStyle->hasLabel();
    m_caption->setFont(labelled ? m_labelStyle->font() : QFont());
    // A metadata colour comes first, then the editor's label colour, then white.
    m_caption->setColor(m_metaDataColor ? *m_metaDataColor : labelled ? m_labelStyle->color() : QColor(Qt::white));
}

void NumberRow::forgetCaptionName()
{
    m_captionName.reset();
    showCaption();
}

void NumberRow::showCaption()
{
    // Before the first value the caption shows the property name and a dash, and captionName() is
    // not asked.
    if (std::isnan(m_captionValue)) {
        m_caption->setText(m_delegate->propName() + QLatin1String(": -"));
        return;
    }
    if (!m_captionName) {
        QVariant name;
        // Asked by name and cached until forgetCaptionName; if the call fails, the name stays
        // empty.
        QMetaObject::invokeMethod(m_delegate, "captionName", Q_RETURN_ARG(QVariant, name));
        m_captionName = name.toString();
    }
    // Plus zero: a negative zero shows as 0.
    m_caption->setText(*m_captionName + QLatin1String(": ")
                       + QString::number(m_captionValue + 0.0, 'f', decimals(m_slider->stepSize())));
}

void NumberRow::setCaptionValue(double value)
{
    // An unchanged value skips the redraw. A new step size redraws through its own signal.
    if (value == m_captionValue)
        return;
    m_captionValue = value;
    showCaption();
}
