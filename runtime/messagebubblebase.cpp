/*
 * Lays out a chat bubble in code from the children its document declares. While the document is
 * built, itemChange hands each added child to takePart, which claims it as a part and registers
 * this object as a listener for its size, implicit width and destruction. Setters store a value
 * and push it to the parts through applyLooks, shownText or showTimeLine, then call layout. Layout
 * runs only after componentComplete, which also anchors the bubble to its side, builds the action
 * buttons if none were built and makes or drops the spinner. A click is logged as a script would
 * log it and then reported through pressed.
 */
#include "runtime/messagebubblebase.h"

#include "runtime/buttonrectangle.h"
#include "runtime/scriptarrays.h"
#include "runtime/sharedcomponent.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQmlInfo>
#include <private/qquickanchors_p.h>
#include <private/qquickrectangle_p.h>
#include <private/qquicktext_p.h>

#include <algorithm>

namespace {

// The category of the lines that scripts log.
Q_LOGGING_CATEGORY(lcScript, "qml")

constexpr QQuickItemPrivate::ChangeTypes kPartChanges = QQuickItemPrivate::Geometry | QQuickItemPrivate::Destroyed;
// The message text's natural width decides the bubble's width as well.
constexpr QQuickItemPrivate::ChangeTypes kTextChanges = kPartChanges | QQuickItemPrivate::ImplicitWidth;

// A button's text: the entry's name, if it has one.
QString nameOf(const QJSValue& entry)
{
    // Any other value goes through toString, so a null name shows as "null".
    const QJSValue name = entry.property(QStringLiteral("name"));
    return name.isUndefined() ? QString() : name.toString();
}

bool isMe(const QVariant& author)
{
    // Author can arrive as a script value or a string; only the exact string "me" counts.
    if (author.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue value = author.value<QJSValue>();
        return value.isString() && value.toString() == QLatin1String("me");
    }
    return author.metaType() == QMetaType::fromType<QString>() && author.toString() == QLatin1String("me");
}

} // namespace

MessageBubbleBase::MessageBubbleBase(QQuickItem* parent)
    : QQuickItem(parent)
{
}

MessageBubbleBase::~MessageBubbleBase()
{
    // Parts already destroyed were set to null by itemDestroyed, so unwatch skips them.
    for (QQuickItem* item : {static_cast<QQuickItem*>(m_timeLine), static_cast<QQuickItem*>(m_shadow),
                             static_cast<QQuickItem*>(m_bubble), static_cast<QQuickItem*>(m_messageText),
                             m_firstActionButton, m_spinner})
        unwatch(item);
    for (QQuickItem* button : std::as_const(m_extraButtons))
        unwatch(button);
}

template <typename Part>
void MessageBubbleBase::watch(Part*& slot, Part* item)
{
    slot = item;
    // The mask must be the one unwatch computes later. For the message text, that means
    // m_messageText has to be set before this call.
    QQuickItemPrivate::get(item)->addItemChangeListener(
        this, static_cast<QQuickItem*>(item) == static_cast<QQuickItem*>(m_messageText) ? kTextChanges : kPartChanges);
}

void MessageBubbleBase::unwatch(QQuickItem* item)
{
    // A listener goes only by the very changes it was added for.
    if (item)
        QQuickItemPrivate::get(item)->removeItemChangeListener(this, item == m_messageText ? kTextChanges : kPartChanges);
}

void MessageBubbleBase::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    if (m_messageText) {
        m_messageText->setText(shownText());
        // Laid out at its present width: the bubble takes the new text's natural width.
        layout();
    }
    emit textChanged();
}

void MessageBubbleBase::setAuthor(const QVariant& author)
{
    // The type is compared as well, so "me" given as a QJSValue after "me" given as a QString
    // still counts as a change.
    if (m_author == author && m_author.metaType() == author.metaType())
        return;
    m_author = author;
    emit authorChanged();
    // Author decides sender only until setSender has been called; after that, sender keeps its
    // value whatever author becomes.
    if (!m_senderSet && m_sender != isMe(author)) {
        m_sender = !m_sender;
        applyLooks();
        emit senderChanged();
        // Before completion the bubble may have no column yet; componentComplete anchors it then.
        if (isComponentComplete())
            reanchorMessageBubble();
    }
}

void MessageBubbleBase::setSender(bool sender)
{
    // Marked as set even when the value is unchanged, so author stops driving sender from here on.
    m_senderSet = true;
    if (m_sender == sender)
        return;
    m_sender = sender;
    applyLooks();
    emit senderChanged();
    if (isComponentComplete())
        reanchorMessageBubble();
}

QJSValue MessageBubbleBase::actions() const
{
    if (m_actionsSet)
        return m_actions;
    QQmlEngine* engine = qmlEngine(this);
    // Without an engine this returns an undefined value.
    return engine ? engine->newArray() : QJSValue();
}

void MessageBubbleBase::setActions(const QJSValue& actions)
{
    // Uses identity, not contents: a new array with the same entries still rebuilds. The first
    // call always goes through.
    if (m_actionsSet && m_actions.strictlyEquals(actions))
        return;
    m_actions = actions;
    m_actionsSet = true;
    emit actionsChanged();
    // Before the first button is taken there is nothing to rebuild; takePart rebuilds when it
    // takes the button.
    if (m_firstActionButton)
        rebuildActionButtons();
}

void MessageBubbleBase::setApproved(bool approved)
{
    if (m_approved == approved)
        return;
    m_approved = approved;
    emit approvedChanged();
    // Before completion, componentComplete calls showSpinner.
    if (isComponentComplete())
        showSpinner();
}

void MessageBubbleBase::setDate(const QString& date)
{
    if (m_date == date)
        return;
    m_date = date;
    // Showing or hiding the time line changes the bubble's height, so showTimeLine lays out again.
    showTimeLine();
    emit dateChanged();
}

void MessageBubbleBase::setTime(const QString& time)
{
    if (m_time == time)
        return;
    m_time = time;
    showTimeLine();
    emit timeChanged();
}

namespace {

// A list as scripts see it, made on request.
template <typename Value>
QJSValue listFor(const QObject* owner, std::initializer_list<Value> values)
{
    QQmlEngine* engine = qmlEngine(owner);
    if (!engine)
        return {};
    // Each value goes through toScriptValue, so numbers and colours reach scripts as script
    // values.
    QJSValue list = engine->newArray(quint32(values.size()));
    quint32 index = 0;
    for (const Value& value : values)
        list.setProperty(index++, engine->toScriptValue(value));
    return list;
}

} // namespace

QJSValue MessageBubbleBase::densityUnits() const
{
    return listFor(this, {m_edge, m_gap, m_timeLineMargin, m_radius, m_textInset, m_timeLineTextSize, m_messageTextSize});
}

void MessageBubbleBase::setDensityUnits(const QJSValue& units)
{
    // The positions follow the order in the property's comment. A missing entry reads as NaN, and
    // applyLooks skips the font sizes while the message size is NaN, just as it does while it is
    // 0.
    m_edge = units.property(0).toNumber();
    m_gap = units.property(1).toNumber();
    m_timeLineMargin = units.property(2).toNumber();
    m_radius = units.property(3).toNumber();
    m_textInset = units.property(4).toNumber();
    m_timeLineTextSize = units.property(5).toNumber();
    m_messageTextSize = units.property(6).toNumber();
    applyLooks();
    layout();
}

QJSValue MessageBubbleBase::colors() const
{
    return listFor(this, {m_tint, m_tintUltraLight, m_body});
}

void MessageBubbleBase::setColors(const QJSValue& colors)
{
    // An entry that does not convert gives a default, invalid QColor.
    m_tint = colors.property(0).toVariant().value<QColor>();
    m_tintUltraLight = colors.property(1).toVariant().value<QColor>();
    m_body = colors.property(2).toVariant().value<QColor>();
    applyLooks();
}

// The looks that differ by side, and the sizes in density units.
void MessageBubbleBase::applyLooks()
{
    if (m_shadow) {
        // Own messages get a tinted shadow at half opacity; other messages get a body-coloured
        // shadow at a quarter.
        m_shadow->setColor(m_sender ? m_tint : m_body);
        m_shadow->setOpacity(m_sender ? 0.5 : 0.25);
    }
    if (m_bubble) {
        m_bubble->setColor(m_sender ? m_tintUltraLight : QColor(Qt::white));
        m_bubble->setRadius(m_radius);
    }
    for (QQuickText* text : {m_timeLine, m_messageText}) {
        if (text)
            text->setColor(m_body);
    }
    // Sizes only once the units are known.
    if (!(m_messageTextSize > 0))
        return;
    // Pixel sizes are whole, as a Text's font takes them.
    const auto sizeFont = [](QQuickText* text, qreal pixelSize) {
        QFont font = text->font();
        // For example, 13.6 becomes 14.
        font.setPixelSize(qRound(pixelSize));
        text->setFont(font);
    };
    if (m_timeLine)
        sizeFont(m_timeLine, m_timeLineTextSize);
    if (m_messageText)
        sizeFont(m_messageText, m_messageTextSize);
}

// Taken as the document adds them, before its values reach them: the texts are laid out
// once, with their own text.
void MessageBubbleBase::takePart(QQuickItem* child)
{
    // Only the first top-level Text becomes the time line; later ones are ignored. The message
    // text is found inside the bubble instead.
    if (auto* text = qobject_cast<QQuickText*>(child)) {
        if (!m_timeLine) {
            watch(m_timeLine, text);
            showTimeLine();
            applyLooks();
        }
        return;
    }
    auto* rectangle = qobject_cast<QQuickRectangle*>(child);
    // The first Rectangle becomes the shadow and the second the bubble; any Rectangle after that
    // is ignored.
    if (!rectangle || m_bubble)
        return;
    if (!m_shadow) {
        watch(m_shadow, rectangle);
        applyLooks();
        return;
    }
    watch(m_bubble, rectangle);
    // The shadow's radius follows the bubble's.
    connect(m_bubble, &QQuickRectangle::radiusChanged, this, &MessageBubbleBase::layout);
    // Only the bubble's children present at this moment are looked at. The first Text becomes the
    // message text and the first ButtonRectangle the first action button.
    for (QQuickItem* inside : m_bubble->childItems()) {
        if (auto* text = qobject_cast<QQuickText*>(inside); text && !m_messageText) {
            // Set before watch so that watch's comparison picks the text mask.
            m_messageText = text;
            text->setText(shownText());
            watch(m_messageText, text);
        } else if (auto* button = qobject_cast<ButtonRectangle*>(inside); button && !m_firstActionButton) {
            watch(m_firstActionButton, static_cast<QQuickItem*>(button));
            // Every button, declared or made later, goes to buttonClicked, which finds its entry
            // by the sender.
            connect(button, SIGNAL(clicked()), this, SLOT(buttonClicked()));
            if (m_actionsSet)
                rebuildActionButtons();
        }
    }
    applyLooks();
}

QString MessageBubbleBase::shownText() const
{
    // Counts UTF-16 code units. A text one unit over the limit, with a high surrogate as its last
    // kept unit, is cut one unit earlier and then gets the ellipsis.
    if (m_text.size() <= shownLengthLimit())
        return m_text;
    qsizetype end = shownLengthLimit();
    // Never half a character made of two code units.
    if (m_text.at(end - 1).isHighSurrogate())
        --end;
    return m_text.left(end) + QChar(0x2026);
}

qreal MessageBubbleBase::bubbleHeight() const
{
    // With gap 4, text 20 and buttons 30, the height is 58 with buttons and 28 without. The button
    // measured is the first one in actionButtons.
    const qreal top = m_gap + (m_messageText ? m_messageText->height() : 0);
    const QVariantList buttons = m_actionButtons.toList();
    if (!buttons.isEmpty())
        return top + m_gap + qobject_cast<QQuickItem*>(buttons.constFirst().value<QObject*>())->height();
    return top + m_gap;
}

void MessageBubbleBase::reanchorMessageBubble()
{
    // The parent item is the column the bubble stands in.
    QQuickItem* column = parentItem();
    if (!column)
        return;
    QQuickAnchors* anchors = QQuickItemPrivate::get(this)->anchors();
    if (m_sender) {
        // The opposite anchor is reset first, since having both set would stretch the bubble
        // across the column.
        anchors->resetLeft();
        anchors->setRight(QQuickItemPrivate::get(column)->right());
    } else {
        anchors->resetRight();
        anchors->setLeft(QQuickItemPrivate::get(column)->left());
    }
}

void MessageBubbleBase::componentComplete()
{
    QQuickItem::componentComplete();
    // If actions were never set, this still runs once, which hides the first button and makes
    // actionButtons an empty list.
    if (!m_actionButtons.isValid() && m_firstActionButton)
        rebuildActionButtons();
    reanchorMessageBubble();
    showSpinner();
    layout();
}

void MessageBubbleBase::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The time line is centred on the column, wherever the bubble stands in it.
    if (newGeometry.x() != oldGeometry.x())
        placeTimeLine();
}

void MessageBubbleBase::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Children added after completion, such as the spinner, are never taken as parts.
    if (change == ItemChildAddedChange && !isComponentComplete())
        takePart(value.item);
    if (change != ItemParentHasChanged)
        return;
    // The column's width decides the text's widest and the time line's place.
    disconnect(m_columnWidth);
    if (value.item)
        m_columnWidth = connect(value.item, &QQuickItem::widthChanged, this, &MessageBubbleBase::layout);
    layout();
}

void MessageBubbleBase::itemGeometryChanged(QQuickItem*, QQuickGeometryChange change, const QRectF&)
{
    // The parts' places are this item's; only their own sizes count.
    if (change.sizeChange())
        layout();
}

void MessageBubbleBase::itemImplicitWidthChanged(QQuickItem*)
{
    layout();
}

void MessageBubbleBase::itemDestroyed(QQuickItem* item)
{
    // Each typed slot is seen as a QQuickItem slot so that one loop can clear whichever one held
    // the item.
    for (QQuickItem** slot : {reinterpret_cast<QQuickItem**>(&m_timeLine), reinterpret_cast<QQuickItem**>(&m_shadow),
                              reinterpret_cast<QQuickItem**>(&m_bubble), reinterpret_cast<QQuickItem**>(&m_messageText),
                              &m_firstActionButton, &m_spinner}) {
        if (*slot == item)
            *slot = nullptr;
    }
    // Buttons and entries are parallel lists, so both are removed at the same index to stay
    // aligned.
    const qsizetype extra = m_extraButtons.indexOf(item);
    if (extra >= 0) {
        m_extraButtons.remove(extra);
        m_extraEntries.remove(extra);
    }
}

void MessageBubbleBase::showTimeLine()
{
    if (!m_timeLine)
        return;
    // Date "Mon" and time "12:00" give "Mon, 12:00"; with no date only the time shows, and with
    // neither the line is hidden.
    m_timeLine->setText(m_date.isEmpty() ? m_time : m_date + QLatin1String(", ") + m_time);
    m_timeLine->setVisible(!m_date.isEmpty() || !m_time.isEmpty());
    layout();
}

// The first entry's button belongs to the bubble; buttons for further entries are made
// when a message has them.
void MessageBubbleBase::rebuildActionButtons()
{
    // Buttons from the previous actions are removed before any new ones are made.
    dropExtraButtons();
    // The entries the array holds, however long it says it is.
    QList<ScriptArrays::Element> entries;
    if (!m_actions.isUndefined() && !m_actions.isNull()) {
        if (m_actions.isArray())
            entries = ScriptArrays::heldElements(m_actions);
        else
            qmlWarning(this).noquote() << "MessageBubble: actions is no array, no buttons shown:" << m_actions.toString();
    }
    QVariantList made;
    // Starts at 1, since entry 0 uses the declared button. For entries A, B and C, made becomes
    // [C, B] and then [C, B, A], the left-to-right order in which layout places them.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const QJSValue entry = entries.at(i).value;
        if (QQuickItem* button = createActionButton(entry)) {
            m_extraButtons.append(button);
            m_extraEntries.append(entry);
            made.prepend(QVariant::fromValue<QObject*>(button));
        }
    }
    const bool first = !entries.isEmpty();
    // With no entries, the first button gets an empty label and is hidden.
    m_firstEntry = first ? entries.constFirst().value : QJSValue();
    if (first)
        made.append(QVariant::fromValue<QObject*>(m_firstActionButton));
    if (m_firstActionButton) {
        const QJSValue color = m_firstEntry.property(QStringLiteral("backgroundColor"));
        // A falsy colour, such as undefined or an empty string, becomes an invalid QVariant, which
        // scripts see as undefined.
        const QVariant firstActionColor = color.toBool() ? color.toVariant() : QVariant();
        m_firstActionButton->setProperty("text", nameOf(m_firstEntry));
        m_firstActionButton->setVisible(first);
        if (firstActionColor != m_firstActionColor) {
            m_firstActionColor = firstActionColor;
            emit firstActionColorChanged();
        }
    }
    m_actionButtons = made;
    emit actionButtonsChanged();
    layout();
}

// Few messages have more than one action: their buttons are made only then, with the
// first button's sizes.
QQuickItem* MessageBubbleBase::createActionButton(const QJSValue& entry)
{
    const QJSValue color = entry.property(QStringLiteral("backgroundColor"));
    // A falsy colour falls back to "grey". Padding and text size are copied from the first button
    // so that the buttons match. A null result skips the entry, so there can be fewer buttons than
    // entries.
    QQuickItem* button = createSharedItem(m_bubble, QStringLiteral("ActionButton.qml"),
                                          {{QStringLiteral("text"), nameOf(entry)},
                                           {QStringLiteral("backgroundColor"),
                                            color.toBool() ? color.toString() : QStringLiteral("grey")},
                                           {QStringLiteral("paddingVertical"), m_firstActionButton->property("paddingVertical")},
                                           {QStringLiteral("textSize"), m_firstActionButton->property("textSize")},
                                           {QStringLiteral("radius"), 2}});
    if (!button)
        return nullptr;
    // Size changes of the button trigger a new layout, and its destruction removes it through
    // itemDestroyed.
    QQuickItemPrivate::get(button)->addItemChangeListener(this, kPartChanges);
    connect(button, SIGNAL(clicked()), this, SLOT(buttonClicked()));
    return button;
}

void MessageBubbleBase::dropExtraButtons()
{
    for (QQuickItem* button : std::as_const(m_extraButtons)) {
        unwatch(button);
        // Hidden at once; the object itself goes when the event loop comes round.
        button->setVisible(false);
        button->deleteLater();
    }
    m_extraButtons.clear();
    m_extraEntries.clear();
}

void MessageBubbleBase::buttonClicked()
{
    auto* button = qobject_cast<QQuickItem*>(QObject::sender());
    // A sender not found among the extra buttons is taken to be the first button.
    const qsizetype extra = m_extraButtons.indexOf(button);
    reportPress(extra >= 0 ? m_extraEntries.at(extra) : m_firstEntry);
}

// Logged as a script logs, with the entry and its param as JSON; the signal hands on the
// very entry of actions.
void MessageBubbleBase::reportPress(const QJSValue& entry)
{
    if (QQmlEngine* engine = qmlEngine(this)) {
        QJSValue stringify = engine->globalObject().property(QStringLiteral("JSON")).property(QStringLiteral("stringify"));
        // An entry {name: "OK", param: 1} logs 'Action button pressed {"name":"OK","param":1} 1'.
        const QJSValue param = entry.toBool() ? entry.property(QStringLiteral("param")) : QJSValue();
        qCDebug(lcScript).noquote() << "Action button pressed " + stringify.call({entry}).toString() + " "
                + stringify.call({param}).toString();
    }
    emit pressed(QVariant::fromValue(entry));
}

// Made only while the server has not confirmed the message: most messages never need a
// spinner, and one that is not made costs a bubble nothing.
void MessageBubbleBase::showSpinner()
{
    if (m_approved) {
        // The slot is cleared before the spinner goes, so layout and itemDestroyed no longer see
        // it.
        if (QQuickItem* spinner = std::exchange(m_spinner, nullptr)) {
            unwatch(spinner);
            spinner->setVisible(false);
            spinner->deleteLater();
        }
    } else if (!m_spinner) {
        // Made with this bubble as its parent, after completion, so takePart never claims it.
        m_spinner = createSharedItem(this, QStringLiteral("MessageBubbleSpinner.qml"), {});
        if (m_spinner)
            QQuickItemPrivate::get(m_spinner)->addItemChangeListener(this, kPartChanges);
        layout();
    }
}

void MessageBubbleBase::layout()
{
    // The guard stops re-entry: the sizes set below reach itemGeometryChanged and
    // itemImplicitWidthChanged, which call layout again.
    if (!isComponentComplete() || m_layingOut || !m_shadow || !m_bubble || !m_messageText)
        return;
    m_layingOut = true;
    // The text is given a width only to wrap it: until then its width is its natural width,
    // which asking for its implicit width would lay it out once more to find.
    QQuickItem* column = parentItem();
    const bool wrapped = QQuickItemPrivate::get(m_messageText)->widthValid();
    const qreal natural = wrapped ? m_messageText->implicitWidth() : m_messageText->width();
    // In a 400-wide column, a natural width of 350 is over 300, so the text is wrapped at 300. A
    // wrapped text whose natural width fits gets its width reset.
    if (column && natural > 0.75 * column->width())
        m_messageText->setWidth(0.75 * column->width());
    else if (wrapped)
        m_messageText->resetWidth();
    m_messageText->setPosition(QPointF(m_textInset, m_gap));

    // A 300-wide text with inset 10 makes a 320-wide bubble; with edge 1 the shadow is 321 wide
    // and one pixel taller.
    const QSizeF bubbleSize(m_messageText->width() + 2 * m_textInset, bubbleHeight());
    const QSizeF shadowSize(bubbleSize.width() + m_edge, bubbleSize.height() + m_edge);
    const bool timeLineShown = m_timeLine && m_timeLine->isVisible();
    const qreal height = shadowSize.height() + (timeLineShown ? m_timeLine->height() + 2 * m_timeLineMargin : 0);
    const qreal shadowY = height - shadowSize.height();
    m_bubble->setSize(bubbleSize);
    m_bubble->setY(shadowY);
    m_shadow->setSize(shadowSize);
    m_shadow->setY(shadowY);
    // The bubble's radius is scaled by the width ratio, so radius 8 with widths 320 and 321 gives
    // about 8.03. The max keeps a zero-width bubble from dividing by zero.
    m_shadow->setRadius(m_bubble->radius() * shadowSize.width() / std::max<qreal>(bubbleSize.width(), 1));
    setSize(QSizeF(shadowSize.width(), height));

    // The buttons stand in a row from the bubble's right end, right to left.
    qreal right = bubbleSize.width() - m_textInset;
    const auto place = [&](QQuickItem* button) {
        // For a 320-wide bubble, inset 10, gap 4 and an 80-wide button, the button's x is 230, and
        // the next button ends at 226.
        button->setPosition(QPointF(right - button->width(), bubbleSize.height() - button->height() - m_gap));
        right = button->x() - m_gap;
    };
    if (m_firstActionButton)
        place(m_firstActionButton);
    for (QQuickItem* button : std::as_const(m_extraButtons))
        place(button);
    if (m_spinner) {
        // The spinner stands left of the shadow, with its bottom one edge above the shadow's
        // bottom.
        m_spinner->setPosition(QPointF(m_shadow->x() - m_spinner->width() - m_gap,
                                       shadowY + shadowSize.height() - m_edge - m_spinner->height()));
    }
    m_layingOut = false;
    // Runs after the guard is cleared, using the shadow's new y.
    placeTimeLine();
}

void MessageBubbleBase::placeTimeLine()
{
    if (!isComponentComplete() || !m_timeLine || !m_shadow)
        return;
    QQuickItem* column = parentItem();
    m_timeLine->setPosition(QPointF(column ? column->width() / 2 - x() - m_timeLine->width() / 2 : 0,
                                    m_shadow->y() - m_timeLineMargin - m_timeLine->height()));
}
