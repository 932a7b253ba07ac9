#pragma once

#include <QColor>
#include <QMetaMethod>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <array>
#include <bitset>
#include <memory>

// The look of list rows: colours, sizes and flags, the base of ThemeSimpleRow and
// StyleSimpleRow. A value is the one assigned to this object; else, for the values a
// row style shares with the Theme's list-row part, the value of that part (`target`);
// else its default, worked out from the Theme (`theme`) or from this object's own
// other values as the row part declares it. Long lists make one per row, so the
// object holds no bindings: values are looked up when read, and a change of the
// target or the Theme is passed on as the change signals of the values it affects.
class ListRowStyle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(ListRowStyle* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool followsThemePart READ followsThemePart WRITE setFollowsThemePart NOTIFY followsThemePartChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor selectedTextColor READ selectedTextColor WRITE setSelectedTextColor NOTIFY selectedTextColorChanged)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setActiveTextColor NOTIFY activeTextColorChanged)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setDisabledTextColor NOTIFY disabledTextColorChanged)
    Q_PROPERTY(QColor detailTextColor READ detailTextColor WRITE setDetailTextColor NOTIFY detailTextColorChanged)
    Q_PROPERTY(QColor selectedDetailTextColor READ selectedDetailTextColor WRITE setSelectedDetailTextColor
                   NOTIFY selectedDetailTextColorChanged)
    Q_PROPERTY(QColor activeDetailTextColor READ activeDetailTextColor WRITE setActiveDetailTextColor
                   NOTIFY activeDetailTextColorChanged)
    Q_PROPERTY(QColor rightTextColor READ rightTextColor WRITE setRightTextColor NOTIFY rightTextColorChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal textVerticalSpacing READ textVerticalSpacing WRITE setTextVerticalSpacing
                   NOTIFY textVerticalSpacingChanged)
    Q_PROPERTY(bool showDivider READ showDivider WRITE setShowDivider NOTIFY showDividerChanged)
    Q_PROPERTY(qreal dividerHeight READ dividerHeight WRITE setDividerHeight NOTIFY dividerHeightChanged)
    Q_PROPERTY(QColor dividerColor READ dividerColor WRITE setDividerColor NOTIFY dividerColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor selectedBackgroundColor READ selectedBackgroundColor WRITE setSelectedBackgroundColor
                   NOTIFY selectedBackgroundColorChanged)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setActiveBackgroundColor
                   NOTIFY activeBackgroundColorChanged)
    Q_PROPERTY(bool showDisclosure READ showDisclosure WRITE setShowDisclosure NOTIFY showDisclosureChanged)
    Q_PROPERTY(QColor disclosureColor READ disclosureColor WRITE setDisclosureColor NOTIFY disclosureColorChanged)
    Q_PROPERTY(qreal indent READ indent WRITE setIndent NOTIFY indentChanged)
    Q_PROPERTY(qreal imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(qreal iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(qreal fontSizeText READ fontSizeText WRITE setFontSizeText NOTIFY fontSizeTextChanged)
    Q_PROPERTY(qreal fontSizeDetailText READ fontSizeDetailText WRITE setFontSizeDetailText
                   NOTIFY fontSizeDetailTextChanged)
    Q_PROPERTY(qreal fontSizeRightText READ fontSizeRightText WRITE setFontSizeRightText NOTIFY fontSizeRightTextChanged)
    Q_PROPERTY(qreal dividerLeftSpacing READ dividerLeftSpacing WRITE setDividerLeftSpacing
                   NOTIFY dividerLeftSpacingChanged)
    Q_PROPERTY(qreal minimumHeight READ minimumHeight WRITE setMinimumHeight NOTIFY minimumHeightChanged)
    Q_PROPERTY(qreal badgeFontSize READ badgeFontSize WRITE setBadgeFontSize NOTIFY badgeFontSizeChanged)
    Q_PROPERTY(QColor badgeTextColor READ badgeTextColor WRITE setBadgeTextColor NOTIFY badgeTextColorChanged)
    Q_PROPERTY(QColor badgeBackgroundColor READ badgeBackgroundColor WRITE setBadgeBackgroundColor
                   NOTIFY badgeBackgroundColorChanged)
    Q_PROPERTY(qreal badgeRadius READ badgeRadius WRITE setBadgeRadius NOTIFY badgeRadiusChanged)
    Q_PROPERTY(qreal mutedOpacity READ mutedOpacity WRITE setMutedOpacity NOTIFY mutedOpacityChanged)

public:
    // The values in the order the row part declares them.
    enum Field {
        TextColor,
        SelectedTextColor,
        ActiveTextColor,
        DisabledTextColor,
        DetailTextColor,
        SelectedDetailTextColor,
        ActiveDetailTextColor,
        RightTextColor,
        Spacing,
        TextVerticalSpacing,
        ShowDivider,
        DividerHeight,
        DividerColor,
        BackgroundColor,
        SelectedBackgroundColor,
        ActiveBackgroundColor,
        ShowDisclosure,
        DisclosureColor,
        Indent,
        ImageSize,
        IconSize,
        FontSizeText,
        FontSizeDetailText,
        FontSizeRightText,
        DividerLeftSpacing,
        MinimumHeight,
        BadgeFontSize,
        BadgeTextColor,
        BadgeBackgroundColor,
        BadgeRadius,
        MutedOpacity,
        FieldCount
    };

    explicit ListRowStyle(QObject* parent = nullptr);
    ~ListRowStyle() override;

    QObject* theme() const { return m_theme; }
    void setTheme(QObject* theme);
    ListRowStyle* target() const { return m_target; }
    void setTarget(ListRowStyle* target);
    // Whether the target is the Theme's list-row part. Such a style takes the part
    // the other styles of its engine follow as soon as this is set (before any
    // binding runs), so that the first values read are already the part's.
    bool followsThemePart() const { return m_followsThemePart; }
    void setFollowsThemePart(bool follows);

    // The value in force, by field; the field decides which of the three applies.
    QColor color(Field field) const;
    qreal real(Field field) const;
    bool flag(Field field) const;
    QVariant value(Field field) const;
    bool isAssigned(Field field) const { return m_own && m_own->assigned.test(field); }

    QColor textColor() const { return color(TextColor); }
    QColor selectedTextColor() const { return color(SelectedTextColor); }
    QColor activeTextColor() const { return color(ActiveTextColor); }
    QColor disabledTextColor() const { return color(DisabledTextColor); }
    QColor detailTextColor() const { return color(DetailTextColor); }
    QColor selectedDetailTextColor() const { return color(SelectedDetailTextColor); }
    QColor activeDetailTextColor() const { return color(ActiveDetailTextColor); }
    QColor rightTextColor() const { return color(RightTextColor); }
    qreal spacing() const { return real(Spacing); }
    qreal textVerticalSpacing() const { return real(TextVerticalSpacing); }
    bool showDivider() const { return flag(ShowDivider); }
    qreal dividerHeight() const { return real(DividerHeight); }
    QColor dividerColor() const { return color(DividerColor); }
    QColor backgroundColor() const { return color(BackgroundColor); }
    QColor selectedBackgroundColor() const { return color(SelectedBackgroundColor); }
    QColor activeBackgroundColor() const { return color(ActiveBackgroundColor); }
    bool showDisclosure() const { return flag(ShowDisclosure); }
    QColor disclosureColor() const { return color(DisclosureColor); }
    qreal indent() const { return real(Indent); }
    qreal imageSize() const { return real(ImageSize); }
    qreal iconSize() const { return real(IconSize); }
    qreal fontSizeText() const { return real(FontSizeText); }
    qreal fontSizeDetailText() const { return real(FontSizeDetailText); }
    qreal fontSizeRightText() const { return real(FontSizeRightText); }
    qreal dividerLeftSpacing() const { return real(DividerLeftSpacing); }
    qreal minimumHeight() const { return real(MinimumHeight); }
    qreal badgeFontSize() const { return real(BadgeFontSize); }
    QColor badgeTextColor() const { return color(BadgeTextColor); }
    QColor badgeBackgroundColor() const { return color(BadgeBackgroundColor); }
    qreal badgeRadius() const { return real(BadgeRadius); }
    qreal mutedOpacity() const { return real(MutedOpacity); }

    void setTextColor(const QColor& value) { assign(TextColor, value); }
    void setSelectedTextColor(const QColor& value) { assign(SelectedTextColor, value); }
    void setActiveTextColor(const QColor& value) { assign(ActiveTextColor, value); }
    void setDisabledTextColor(const QColor& value) { assign(DisabledTextColor, value); }
    void setDetailTextColor(const QColor& value) { assign(DetailTextColor, value); }
    void setSelectedDetailTextColor(const QColor& value) { assign(SelectedDetailTextColor, value); }
    void setActiveDetailTextColor(const QColor& value) { assign(ActiveDetailTextColor, value); }
    void setRightTextColor(const QColor& value) { assign(RightTextColor, value); }
    void setSpacing(qreal value) { assign(Spacing, value); }
    void setTextVerticalSpacing(qreal value) { assign(TextVerticalSpacing, value); }
    void setShowDivider(bool value) { assign(ShowDivider, value); }
    void setDividerHeight(qreal value) { assign(DividerHeight, value); }
    void setDividerColor(const QColor& value) { assign(DividerColor, value); }
    void setBackgroundColor(const QColor& value) { assign(BackgroundColor, value); }
    void setSelectedBackgroundColor(const QColor& value) { assign(SelectedBackgroundColor, value); }
    void setActiveBackgroundColor(const QColor& value) { assign(ActiveBackgroundColor, value); }
    void setShowDisclosure(bool value) { assign(ShowDisclosure, value); }
    void setDisclosureColor(const QColor& value) { assign(DisclosureColor, value); }
    void setIndent(qreal value) { assign(Indent, value); }
    void setImageSize(qreal value) { assign(ImageSize, value); }
    void setIconSize(qreal value) { assign(IconSize, value); }
    void setFontSizeText(qreal value) { assign(FontSizeText, value); }
    void setFontSizeDetailText(qreal value) { assign(FontSizeDetailText, value); }
    void setFontSizeRightText(qreal value) { assign(FontSizeRightText, value); }
    void setDividerLeftSpacing(qreal value) { assign(DividerLeftSpacing, value); }
    void setMinimumHeight(qreal value) { assign(MinimumHeight, value); }
    void setBadgeFontSize(qreal value) { assign(BadgeFontSize, value); }
    void setBadgeTextColor(const QColor& value) { assign(BadgeTextColor, value); }
    void setBadgeBackgroundColor(const QColor& value) { assign(BadgeBackgroundColor, value); }
    void setBadgeRadius(qreal value) { assign(BadgeRadius, value); }
    void setMutedOpacity(qreal value) { assign(MutedOpacity, value); }

signals:
    void themeChanged();
    void targetChanged();
    void followsThemePartChanged();
    void textColorChanged();
    void selectedTextColorChanged();
    void activeTextColorChanged();
    void disabledTextColorChanged();
    void detailTextColorChanged();
    void selectedDetailTextColorChanged();
    void activeDetailTextColorChanged();
    void rightTextColorChanged();
    void spacingChanged();
    void textVerticalSpacingChanged();
    void showDividerChanged();
    void dividerHeightChanged();
    void dividerColorChanged();
    void backgroundColorChanged();
    void selectedBackgroundColorChanged();
    void activeBackgroundColorChanged();
    void showDisclosureChanged();
    void disclosureColorChanged();
    void indentChanged();
    void imageSizeChanged();
    void iconSizeChanged();
    void fontSizeTextChanged();
    void fontSizeDetailTextChanged();
    void fontSizeRightTextChanged();
    void dividerLeftSpacingChanged();
    void minimumHeightChanged();
    void badgeFontSizeChanged();
    void badgeTextColorChanged();
    void badgeBackgroundColorChanged();
    void badgeRadiusChanged();
    void mutedOpacityChanged();

private Q_SLOTS:
    void readTheme();

private:
    // The Theme's values that the defaults are made of.
    struct ThemeValues
    {
        QColor textColor;
        QColor tintColor;
        QColor secondaryTextColor;
        QColor dividerColor;
        QColor selectedBackgroundColor;
        QColor disclosureColor;
        bool isIos = false;
        bool isWinPhone = false;
        qreal barItemPadding = 0;
        qreal defaultIconSize = 0;
    };

    // Values assigned to this object; made on the first assignment.
    struct OwnValues
    {
        std::bitset<FieldCount> assigned;
        std::array<QVariant, FieldCount> values;
    };

    bool followsTarget(Field field) const;
    template<class T>
    T inForce(Field field, T (ListRowStyle::*fallback)(Field) const) const;
    QColor defaultColor(Field field) const;
    qreal defaultReal(Field field) const;
    bool defaultFlag(Field field) const;
    const ThemeValues& themeValues() const;
    void attachTheme();
    void detachTheme();
    void readThemeValues();
    QMetaMethod rereadSlot() const;
    OwnValues& own();
    template<typename T>
    void assign(Field field, const T& value)
    {
        assignValue(field, QVariant::fromValue(value));
    }
    void assignValue(Field field, const QVariant& value);
    // Announces a change of the field's value and of the values worked out from it.
    void announce(Field field);
    // Announces a change of the field's value alone, here and to the followers.
    void notify(Field field);
    // Every value in field order, and the announcement of those that differ now.
    using Values = std::array<QVariant, FieldCount>;
    Values values() const;
    void announceChanges(const Values& before);

    QPointer<QObject> m_theme;
    bool m_followsThemePart = false;
    ListRowStyle* m_target = nullptr;
    // The styles whose target this is; told of its changes.
    QList<ListRowStyle*> m_followers;
    std::unique_ptr<OwnValues> m_own;
    // The Theme is read and watched from the first default asked for on.
    bool m_themeAttached = false;
    ThemeValues m_themeValues;
    // While values() looks without reading the Theme: whether a value needed it.
    mutable bool m_probing = false;
    mutable bool m_themeWanted = false;
    QList<QMetaObject::Connection> m_themeConnections;
    QMetaObject::Connection m_navigationBarConnection;
};
