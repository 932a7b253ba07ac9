#pragma once

#include <private/qquickrectangle_p.h>

// A Rectangle that assistive technology sees as a button named by the QML type's property
// `text`, whose press action emits the QML type's signal `clicked()`. It is described only
// once a client listens, so that a chat of many buttons carries no accessibility object per
// button while none does.
class ButtonRectangle : public QQuickRectangle
{
    Q_OBJECT

public:
    using QQuickRectangle::QQuickRectangle;

protected:
    void componentComplete() override;

private slots:
    void nameForAssistiveTechnology();
    void pressForAssistiveTechnology();
};
