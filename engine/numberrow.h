#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <limits>
#include <optional>

class AccessibleText;
class EditorLabelStyle;
class EditorSlider;
class PropertyDelegateBase;

// The item editor's number row, made natively inside the delegate it is declared in (its
// parent): a caption (objectName "delegateCaption") above a slider, 2 px apart, as wide
// as the delegate, which takes their height. The slider's range and step come from the
// delegate's `propMetaData` ("min", "max", "stepsize" or "stepSize"); the caption shows
// the delegate's `captionName()` and the value with as many decimals as the step has, in
// the editor's label font and colour unless the metadata gives a "color". Values go
// both ways a turn later, as an editor page holds dozens of rows that its entities write.
class NumberRow : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(EditorSlider* slider READ slider CONSTANT)

public:
    explicit NumberRow(QObject* parent = nullptr);

    EditorSlider* slider() const { return m_slider; }

    void classBegin() override;
    void componentComplete() override;

private slots:
    void readMetaData();
    void followEditor();
    void showInitialValue();
    void takeModel();
    void writeSliderValue();
    void layOut();
    void showCaptionLook();
    void forgetCaptionName();
    void showCaption();

private:
    void setCaptionValue(double value);

    PropertyDelegateBase* m_delegate = nullptr;
    AccessibleText* m_caption;
    EditorSlider* m_slider;
    QPointer<EditorLabelStyle> m_labelStyle;
    QMetaObject::Connection m_labelStyleNotify;
    // The caption's colour when the metadata gives one.
    std::optional<QColor> m_metaDataColor;
    // The delegate's captionName(), asked again when its name or metadata change.
    std::optional<QString> m_captionName;
    // Slider values waiting for the next turn to be written.
    int m_pendingWrites = 0;
    // Counts the target values that were not the echo of the row's own write.
    int m_outsideValues = 0;
    // The value that the caption shows; none (NaN) before the first value.
    double m_captionValue = std::numeric_limits<double>::quiet_NaN();
};
