/*
 * Resolves each row style field through three layers: a value assigned on this style, else its
 * target style's value (for all but seven fields), else a default worked out from other fields or
 * from Theme properties. Theme properties are read on first need, kept in m_themeValues, and read
 * again by readTheme when a watched Theme or navigation bar property signals. A single change is
 * announced through announce(), which emits the field's signal, passes it to followers that take
 * the field from this style, and recurses into dependent fields still at their defaults. A new
 * Theme, a new target or a Theme re-read compares values() taken before with the values after and
 * notifies only the fields that differ. A per-engine table lets styles with followsThemePart find
 * the target last set by such a style.
 */
#include "runtime/listrowstyle.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>


namespace {

using Field = ListRowStyle::Field;

// The change signal of each field, in field order.
constexpr void (ListRowStyle::*const kNotifiers[ListRowStyle::FieldCount])() = {
    &ListRowStyle::textColorChanged,
    &ListRowStyle::selectedTextColorChanged,
    &ListRowStyle::activeTextColorChanged,
    &ListRowStyle::disabledTextColorChanged,
    &ListRowStyle::detailTextColorChanged,
    &ListRowStyle::selectedDetailTextColorChanged,
    &ListRowStyle::activeDetailTextColorChanged,
    &ListRowStyle::rightTextColorChanged,
    &ListRowStyle::spacingChanged,
    &ListRowStyle::textVerticalSpacingChanged,
    &ListRowStyle::showDividerChanged,
    &ListRowStyle::dividerHeightChanged,
    &ListRowStyle::dividerColorChanged,
    &ListRowStyle::backgroundColorChanged,
    &ListRowStyle::selectedBackgroundColorChanged,
    &ListRowStyle::activeBackgroundColorChanged,
    &ListRowStyle::showDisclosureChanged,
    &ListRowStyle::disclosureColorChanged,
    &ListRowStyle::indentChanged,
    &ListRowStyle::imageSizeChanged,
    &ListRowStyle::iconSizeChanged,
    &ListRowStyle::fontSizeTextChanged,
    &ListRowStyle::fontSizeDetailTextChanged,
    &ListRowStyle::fontSizeRightTextChanged,
    &ListRowStyle::dividerLeftSpacingChanged,
    &ListRowStyle::minimumHeightChanged,
    &ListRowStyle::badgeFontSizeChanged,
    &ListRowStyle::badgeTextColorChanged,
    &ListRowStyle::badgeBackgroundColorChanged,
    &ListRowStyle::badgeRadiusChanged,
    &ListRowStyle::mutedOpacityChanged,
};

// The seven values a row style keeps working out from its own values instead of
// taking them from its target.
bool isOwnExpression(Field field)
{
    // followsTarget is false for these, so an unassigned one falls to its default, which reads
    // this style's own fields: a follower's RightTextColor is its own DisclosureColor (itself
    // possibly the target's), darkened.
    switch (field) {
    case ListRowStyle::SelectedDetailTextColor:
    case ListRowStyle::ActiveDetailTextColor:
    case ListRowStyle::RightTextColor:
    case ListRowStyle::TextVerticalSpacing:
    case ListRowStyle::ShowDivider:
    case ListRowStyle::FontSizeRightText:
    case ListRowStyle::MutedOpacity:
        return true;
    default:
        return false;
    }
}

// The values whose defaults are worked out from the field's value; FieldCount
// fills the places left.
std::array<Field, 2> dependentsOf(Field field)
{
    // Must mirror the defaults below: each listed field's default reads the key field, so
    // announce() re-notifies it; a change of TextColor also announces SelectedTextColor and
    // DisabledTextColor.
    switch (field) {
    case ListRowStyle::TextColor:
        return {ListRowStyle::SelectedTextColor, ListRowStyle::DisabledTextColor};
    case ListRowStyle::DetailTextColor:
        return {ListRowStyle::SelectedDetailTextColor, ListRowStyle::ActiveDetailTextColor};
    case ListRowStyle::DisclosureColor:
        return {ListRowStyle::RightTextColor, ListRowStyle::FieldCount};
    case ListRowStyle::BackgroundColor:
        return {ListRowStyle::ActiveBackgroundColor, ListRowStyle::FieldCount};
    case ListRowStyle::FontSizeText:
        return {ListRowStyle::FontSizeRightText, ListRowStyle::FieldCount};
    default:
        return {ListRowStyle::FieldCount, ListRowStyle::FieldCount};
    }
}

// The Theme's properties the defaults read; each one's change signal re-reads them.
constexpr const char* kThemeProperties[] = {
    "textColor", "tintColor", "secondaryTextColor", "dividerColor", "selectedBackgroundColor",
    "disclosureColor", "isIos", "isWinPhone", "defaultIconSize", "navigationBar",
};

// Per engine, the Theme part the row styles follow, as their bindings last set it.
QHash<const QQmlEngine*, QPointer<ListRowStyle>>& themeParts()
{
    // Keyed by engine; QPointer makes a destroyed target read as null.
    static QHash<const QQmlEngine*, QPointer<ListRowStyle>> parts;
    return parts;
}

QMetaMethod notifySignal(const QObject* object, const char* name)
{
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    // A missing property gives an invalid QMetaMethod, which callers skip instead of connecting.
    return index < 0 ? QMetaMethod() : meta->property(index).notifySignal();
}

} // namespace

ListRowStyle::ListRowStyle(QObject* parent)
    : QObject(parent)
{
}

ListRowStyle::~ListRowStyle()
{
    // Both links are cut so neither the target nor a follower keeps a pointer to this style once
    // it is gone.
    if (m_target)
        m_target->m_followers.removeOne(this);
    for (ListRowStyle* follower : std::as_const(m_followers))
        follower->m_target = nullptr;
}

void ListRowStyle::setTheme(QObject* theme)
{
    if (m_theme == theme)
        return;
    // Values already handed out were read from the earlier Theme.
    const bool wasAttached = m_themeAttached;
    // Only an attached style has handed out values read from the Theme; an unattached one has
    // nothing to compare.
    const Values before = wasAttached ? values() : Values();
    // Detaching first stops the old Theme's signals from re-reading into the new state.
    detachTheme();
    m_theme = theme;
    emit themeChanged();
    if (wasAttached) {
        // The new Theme is read at once only if the old one had been read; otherwise reading waits
        // for first need.
        attachTheme();
        announceChanges(before);
    }
}

void ListRowStyle::setFollowsThemePart(bool follows)
{
    if (m_followsThemePart == follows)
        return;
    m_followsThemePart = follows;
    emit followsThemePartChanged();
    const QQmlEngine* engine = qmlEngine(this);
    // An explicit target wins; the table only fills an empty one.
    if (follows && engine && !m_target)
        setTarget(themeParts().value(engine));
}

void ListRowStyle::setTarget(ListRowStyle* target)
{
    // The table is updated before the early return, so setting the same target again still records
    // it for the engine.
    if (m_followsThemePart && target) {
        if (const QQmlEngine* engine = qmlEngine(this))
            themeParts().insert(engine, target);
    }
    if (m_target == target || target == this)
        return;
    // Only the values that differ are announced: a row's bindings that read its
    // style before the style found its target need not run again.
    const Values before = values();
    // The follower list is kept in step with m_target; the destructor and notify() rely on it.
    if (m_target)
        m_target->m_followers.removeOne(this);
    m_target = target;
    if (m_target)
        m_target->m_followers.append(this);
    emit targetChanged();
    announceChanges(before);
}

QVariant ListRowStyle::value(Field field) const
{
    // The field decides the stored type: flags, colors, or reals for all the rest.
    switch (field) {
    case ShowDivider:
    case ShowDisclosure:
        return flag(field);
    case TextColor:
    case SelectedTextColor:
    case ActiveTextColor:
    case DisabledTextColor:
    case DetailTextColor:
    case SelectedDetailTextColor:
    case ActiveDetailTextColor:
    case RightTextColor:
    case DividerColor:
    case BackgroundColor:
    case SelectedBackgroundColor:
    case ActiveBackgroundColor:
    case DisclosureColor:
    case BadgeTextColor:
    case BadgeBackgroundColor:
        return color(field);
    default:
        return real(field);
    }
}

bool ListRowStyle::followsTarget(Field field) const
{
    return m_target && !isOwnExpression(field);
}

// The value set on this style, else the target's, else the default.
template<class T>
T ListRowStyle::inForce(Field field, T (ListRowStyle::*fallback)(Field) const) const
{
    // An assigned value is returned as stored, converted to T; m_own exists once anything has been
    // assigned.
    if (isAssigned(field))
        return m_own->values[field].value<T>();
    // Recurses through the target's own target, so a chain of styles resolves to the first one
    // that has the field assigned.
    if (followsTarget(field))
        return m_target->inForce(field, fallback);
    // The default is worked out on this style, so a default that reads another field goes through
    // this style's own chain.
    return (this->*fallback)(field);
}

QColor ListRowStyle::color(Field field) const
{
    return inForce(field, &ListRowStyle::defaultColor);
}

qreal ListRowStyle::real(Field field) const
{
    return inForce(field, &ListRowStyle::defaultReal);
}

bool ListRowStyle::flag(Field field) const
{
    return inForce(field, &ListRowStyle::defaultFlag);
}

QColor ListRowStyle::defaultColor(Field field) const
{
    switch (field) {
    case TextColor:
        return themeValues().textColor;
    case SelectedTextColor:
        return color(TextColor);
    case ActiveTextColor:
    case BadgeBackgroundColor:
        return themeValues().tintColor;
    case DisabledTextColor: {
        QColor faded = color(TextColor);
        // The alpha is 0.25 whatever the text color's own alpha was.
        faded.setAlphaF(0.25f);
        return faded;
    }
    case DetailTextColor:
        return themeValues().secondaryTextColor;
    case SelectedDetailTextColor:
    case ActiveDetailTextColor:
        return color(DetailTextColor);
    case RightTextColor:
        // darker(130) divides the color's value by 1.3, so a value of 200 becomes about 154.
        return color(DisclosureColor).darker(130);
    case DividerColor:
        return themeValues().dividerColor;
    case BackgroundColor:
    case BadgeTextColor:
        return QColor(Qt::white);
    case SelectedBackgroundColor:
        return themeValues().selectedBackgroundColor;
    case ActiveBackgroundColor:
        return color(BackgroundColor);
    case DisclosureColor:
        return themeValues().disclosureColor;
    default:
        return QColor();
    }
}

qreal ListRowStyle::defaultReal(Field field) const
{
    switch (field) {
    case Spacing:
        return themeValues().isIos ? 11 : 12;
    case TextVerticalSpacing:
        return 4;
    case DividerHeight:
        return themeValues().isWinPhone ? 0 : 1;
    case Indent:
        return themeValues().barItemPadding;
    case ImageSize:
        return 22;
    case IconSize:
        return themeValues().defaultIconSize;
    case FontSizeText:
        return 16;
    case FontSizeDetailText:
    case BadgeFontSize:
        return 15;
    case FontSizeRightText:
        return real(FontSizeText);
    case DividerLeftSpacing:
        return themeValues().isIos ? 15 : 0;
    case MinimumHeight:
        return themeValues().isIos ? 42 : 48;
    case BadgeRadius:
        return -1;
    case MutedOpacity:
        return 0.38;
    default:
        return 0;
    }
}

bool ListRowStyle::defaultFlag(Field field) const
{
    switch (field) {
    case ShowDivider:
        return true;
    case ShowDisclosure:
        return themeValues().isIos;
    default:
        return false;
    }
}

const ListRowStyle::ThemeValues& ListRowStyle::themeValues() const
{
    // Inside values() an unattached style reports that it needed the Theme instead of attaching;
    // what it returns here is discarded by values().
    if (!m_themeAttached && m_probing) {
        m_themeWanted = true;
        return m_themeValues;
    }
    // Attaching from const getters needs the const_cast.
    if (!m_themeAttached)
        const_cast<ListRowStyle*>(this)->attachTheme();
    return m_themeValues;
}

void ListRowStyle::attachTheme()
{
    m_themeAttached = true;
    if (m_theme) {
        // Properties missing from the Theme, or without a notify signal, are not watched.
        for (const char* name : kThemeProperties) {
            const QMetaMethod signal = notifySignal(m_theme, name);
            if (signal.isValid())
                m_themeConnections.append(connect(m_theme, signal, this, rereadSlot()));
        }
    }
    readThemeValues();
}

void ListRowStyle::detachTheme()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_themeConnections))
        disconnect(connection);
    m_themeConnections.clear();
    // The navigation bar watch is dropped together with the Theme's.
    disconnect(m_navigationBarConnection);
    m_themeAttached = false;
}

void ListRowStyle::readTheme()
{
    // Runs when a watched Theme or navigation bar property changes; only fields whose values
    // differ afterwards are notified.
    const Values before = values();
    readThemeValues();
    announceChanges(before);
}

void ListRowStyle::readThemeValues()
{
    // A null Theme leaves every ThemeValues member at its default.
    ThemeValues values;
    QObject* navigationBar = nullptr;
    if (m_theme) {
        values.textColor = m_theme->property("textColor").value<QColor>();
        values.tintColor = m_theme->property("tintColor").value<QColor>();
        values.secondaryTextColor = m_theme->property("secondaryTextColor").value<QColor>();
        values.dividerColor = m_theme->property("dividerColor").value<QColor>();
        values.selectedBackgroundColor = m_theme->property("selectedBackgroundColor").value<QColor>();
        values.disclosureColor = m_theme->property("disclosureColor").value<QColor>();
        values.isIos = m_theme->property("isIos").toBool();
        values.isWinPhone = m_theme->property("isWinPhone").toBool();
        values.defaultIconSize = m_theme->property("defaultIconSize").toReal();
        navigationBar = m_theme->property("navigationBar").value<QObject*>();
        if (navigationBar)
            values.barItemPadding = navigationBar->property("defaultBarItemPadding").toReal();
    }
    // The padding is the current navigation bar's; a new bar is watched instead.
    disconnect(m_navigationBarConnection);
    const QMetaMethod paddingChanged = navigationBar ? notifySignal(navigationBar, "defaultBarItemPadding")
                                                     : QMetaMethod();
    if (paddingChanged.isValid())
        m_navigationBarConnection = connect(navigationBar, paddingChanged, this, rereadSlot());
    m_themeValues = values;
}

QMetaMethod ListRowStyle::rereadSlot() const
{
    // Looked up once by signature; connecting to a QMetaMethod signal needs the slot as a
    // QMetaMethod too.
    static const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("readTheme()"));
    return slot;
}

ListRowStyle::OwnValues& ListRowStyle::own()
{
    // Created on first assignment, so styles with nothing assigned hold no value storage.
    if (!m_own)
        m_own = std::make_unique<OwnValues>();
    return *m_own;
}

void ListRowStyle::assignValue(Field field, const QVariant& newValue)
{
    // Compared before storing: assigning the value already in force still marks the field
    // assigned, so target and default changes stop reaching it, but nothing is emitted.
    const bool changed = value(field) != newValue;
    OwnValues& values = own();
    values.assigned.set(field);
    values.values[field] = newValue;
    if (changed)
        announce(field);
}

void ListRowStyle::announce(Field field)
{
    notify(field);
    for (const Field dependent : dependentsOf(field)) {
        // A dependent that follows the target is skipped: the target's own notify() reaches it.
        if (dependent != FieldCount && !isAssigned(dependent) && !followsTarget(dependent))
            announce(dependent);
    }
}

void ListRowStyle::notify(Field field)
{
    // Emits the field's signal through its member pointer.
    emit(this->*kNotifiers[field])();
    // A copy: a follower's handlers may add or drop followers.
    const QList<ListRowStyle*> followers = m_followers;
    for (ListRowStyle* follower : followers) {
        // A follower is told only when it takes this field from this style.
        if (!follower->isAssigned(field) && follower->followsTarget(field))
            follower->announce(field);
    }
}

ListRowStyle::Values ListRowStyle::values() const
{
    // A default made from a Theme not read yet has not been handed out: it is left
    // invalid instead of read now, which would start watching the Theme.
    Values result;
    // Probing applies only while the Theme is unattached.
    m_probing = !m_themeAttached;
    for (int index = 0; index < FieldCount; ++index) {
        m_themeWanted = false;
        const QVariant current = value(static_cast<Field>(index));
        result[index] = m_themeWanted ? QVariant() : current;
    }
    m_probing = false;
    return result;
}

void ListRowStyle::announceChanges(const Values& before)
{
    for (int index = 0; index < FieldCount; ++index) {
        const auto field = static_cast<Field>(index);
        // A field left invalid in the snapshot was never handed out, so it is never announced.
        if (before[index].isValid() && value(field) != before[index])
            notify(field);
    }
}
